#pragma once

// JSON text from outside: a depth-limited check before anything is built
// from it, and the byte spans of an object's members, so a rewrite can
// replace one member and leave every other byte as it was.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvio::jsontext {

// Deeper documents are refused: the library's writers and destructors
// recurse, and no file we read is legitimately nested this far.
inline constexpr std::size_t maximumDepth = 256;

namespace detail {

class DepthCheck final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DepthCheck(std::size_t limit) : m_limit(limit) {}
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override
    {
        m_error = e.what();
        return false;
    }

    const std::string& error() const { return m_error; }

private:
    bool enter()
    {
        if (++m_depth <= m_limit)
            return true;
        m_error = "the document nests deeper than " + std::to_string(m_limit) + " levels";
        return false;
    }
    bool leave()
    {
        --m_depth;
        return true;
    }

    std::size_t m_limit;
    std::size_t m_depth = 0;
    std::string m_error;
};

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

inline std::size_t skipSpace(std::string_view t, std::size_t i)
{
    while (i < t.size() && isSpace(t[i]))
        ++i;
    return i;
}

// `i` at the opening quote; returns the index after the closing one.
inline std::size_t skipString(std::string_view t, std::size_t i)
{
    for (++i; i < t.size(); ++i) {
        if (t[i] == '\\')
            ++i;
        else if (t[i] == '"')
            return i + 1;
    }
    return t.size();
}

// Iterative, so depth costs no stack.
inline std::size_t skipValue(std::string_view t, std::size_t i)
{
    if (i >= t.size())
        return i;
    if (t[i] == '"')
        return skipString(t, i);
    if (t[i] == '{' || t[i] == '[') {
        std::size_t depth = 0;
        while (i < t.size()) {
            const char c = t[i];
            if (c == '"') {
                i = skipString(t, i);
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return i + 1;
            ++i;
        }
        return i;
    }
    while (i < t.size() && !isSpace(t[i]) && t[i] != ',' && t[i] != '}' && t[i] != ']')
        ++i;
    return i;
}

} // namespace detail

// How deep the arrays and objects of `text` nest, by counting brackets
// outside strings; exact for valid JSON, and a byte loop, far cheaper than
// a parse.
inline std::size_t nestingDepth(std::string_view text)
{
    std::size_t depth = 0;
    std::size_t deepest = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = detail::skipString(text, i) - 1;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// Nothing when `text` is one JSON value nested at most `limit` levels;
// otherwise why not. Builds nothing.
inline std::optional<std::string> check(std::string_view text, std::size_t limit = maximumDepth)
{
    detail::DepthCheck handler(limit);
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &handler))
        return std::nullopt;
    return handler.error().empty() ? std::string("the document is not valid JSON") : handler.error();
}

// `text` as a document, or nothing (with the reason in `error`) when it is
// not JSON or nests deeper than `limit`.
inline std::optional<nlohmann::json> parse(std::string_view text, std::string* error = nullptr,
                                           std::size_t limit = maximumDepth)
{
    // The bracket count is exact for any text the parser accepts, so a
    // document it lets through never builds deeper than `limit`; the slower
    // checking pass runs only to say why a text was refused.
    if (nestingDepth(text) <= limit) {
        auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (!j.is_discarded())
            return j;
    }
    std::optional<std::string> failure = check(text, limit);
    if (error)
        *error = failure ? std::move(*failure) : std::string("the document is not valid JSON");
    return std::nullopt;
}

// Where the first value of the text starts (after a byte-order mark and
// white space).
inline std::size_t valueStart(std::string_view text)
{
    std::size_t i = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    return detail::skipSpace(text, i);
}

struct Member {
    std::string key;
    std::size_t keyBegin = 0;   // the opening quote of the key
    std::size_t valueBegin = 0; // the first byte of the value
    std::size_t valueEnd = 0;   // one past its last byte
};

// The members, in file order, of the object at `begin` (its `{`) of a text
// that passed check(). Nothing when no object starts there.
inline std::optional<std::vector<Member>> members(std::string_view text, std::size_t begin)
{
    using namespace detail;
    if (begin >= text.size() || text[begin] != '{')
        return std::nullopt;
    std::vector<Member> result;
    std::size_t i = skipSpace(text, begin + 1);
    while (i < text.size() && text[i] == '"') {
        Member m;
        m.keyBegin = i;
        const std::size_t keyEnd = skipString(text, i);
        const std::string_view raw = text.substr(i + 1, keyEnd - i - 2);
        if (raw.find('\\') == std::string_view::npos) {
            m.key.assign(raw);
        } else {
            const auto decoded = nlohmann::json::parse(text.substr(i, keyEnd - i), nullptr, false);
            if (!decoded.is_string())
                return std::nullopt;
            m.key = decoded.get<std::string>();
        }
        i = skipSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':')
            return std::nullopt;
        m.valueBegin = skipSpace(text, i + 1);
        m.valueEnd = skipValue(text, m.valueBegin);
        if (m.valueBegin >= text.size() || m.valueEnd == m.valueBegin)
            return std::nullopt;
        result.push_back(std::move(m));
        i = skipSpace(text, result.back().valueEnd);
        if (i < text.size() && text[i] == ',') {
            i = skipSpace(text, i + 1);
            if (i >= text.size() || text[i] != '"')
                return std::nullopt;
        }
    }
    if (i >= text.size() || text[i] != '}')
        return std::nullopt;
    return result;
}

// One past the end of the value at `begin`.
inline std::size_t valueEnd(std::string_view text, std::size_t begin) { return detail::skipValue(text, begin); }

// How an object lays out its members, taken from the object itself so a
// member added to it looks like its neighbours.
struct Layout {
    std::string separator = ",";  // after a member, before the next key
    std::string colon = ":";      // from the end of a key to its value
    std::string indent;           // of a member line; empty when compact
    bool multiline = false;
};

inline Layout layoutOf(std::string_view text, std::size_t begin, const std::vector<Member>& ms)
{
    Layout l;
    if (ms.empty()) {
        const std::string_view inside = text.substr(begin + 1, valueEnd(text, begin) - begin - 2);
        l.multiline = inside.find('\n') != std::string_view::npos;
        if (l.multiline) {
            l.indent = "  ";
            l.colon = ": ";
        }
        return l;
    }
    const std::string_view lead = text.substr(begin + 1, ms.front().keyBegin - begin - 1);
    const std::size_t keyEnd = detail::skipString(text, ms.front().keyBegin);
    l.colon.assign(text.substr(keyEnd, ms.front().valueBegin - keyEnd));
    if (const auto nl = lead.rfind('\n'); nl != std::string_view::npos) {
        l.multiline = true;
        l.indent.assign(lead.substr(nl + 1));
        l.separator = "," + std::string(lead);
    } else if (ms.size() > 1) {
        l.separator.assign(text.substr(ms[0].valueEnd, ms[1].keyBegin - ms[0].valueEnd));
    }
    return l;
}

// `text` with member `key` (JSON-encoded by the caller as `keyText`) added
// at the end of the object at `begin`, holding `valueText`.
inline std::string withMember(std::string_view text, std::size_t begin, const std::vector<Member>& ms,
                              std::string_view keyText, std::string_view valueText)
{
    const Layout l = layoutOf(text, begin, ms);
    std::string out;
    out.reserve(text.size() + keyText.size() + valueText.size() + 16);
    if (ms.empty()) {
        // The white space inside stays after the member, so removing the
        // member gives the object back as it was.
        out.append(text.substr(0, begin + 1));
        if (l.multiline)
            out.append("\n").append(l.indent);
        out.append(keyText).append(l.colon).append(valueText);
        out.append(text.substr(begin + 1));
        return out;
    }
    const std::size_t at = ms.back().valueEnd;
    out.append(text.substr(0, at));
    out.append(l.multiline ? l.separator : (ms.size() > 1 ? l.separator : std::string(",")));
    out.append(keyText).append(l.colon).append(valueText);
    out.append(text.substr(at));
    return out;
}

// `text` without member `index` of the object whose members are `ms`.
inline std::string withoutMember(std::string_view text, std::size_t begin, const std::vector<Member>& ms,
                                 std::size_t index)
{
    std::size_t from = 0;
    std::size_t to = 0;
    if (ms.size() == 1) {
        from = begin + 1;
        to = ms[0].valueEnd;
    } else if (index > 0) {
        from = ms[index - 1].valueEnd;
        to = ms[index].valueEnd;
    } else {
        from = ms[0].keyBegin;
        to = ms[1].keyBegin;
    }
    std::string out(text.substr(0, from));
    out.append(text.substr(to));
    return out;
}

// `text` with the bytes [from, to) replaced.
inline std::string spliced(std::string_view text, std::size_t from, std::size_t to, std::string_view replacement)
{
    std::string out;
    out.reserve(text.size() - (to - from) + replacement.size());
    out.append(text.substr(0, from)).append(replacement).append(text.substr(to));
    return out;
}

} // namespace tarvio::jsontext
