#include "features/notes/noteeditordocument.h"

#include <QTextBoundaryFinder>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

namespace tarvio::notedocument {

using json = nlohmann::json;

namespace {

// A node at depth d sits at JSON nesting 2d + 1; its marks and their attrs
// add three more. Past that the parser stops, so a runaway tree costs little.
constexpr std::size_t maximumNesting = 2 * (maximumDepth + 1) + 4;

struct TooDeep {};

constexpr std::array<std::string_view, 13> nodeTypes = {
    "doc", "paragraph", "heading", "bulletList", "orderedList", "listItem", "taskList",
    "taskItem", "blockquote", "codeBlock", "horizontalRule", "text", "hardBreak"};
constexpr std::array<std::string_view, 7> markTypes = {"bold", "italic", "underline", "strike",
                                                       "highlight", "code", "link"};
constexpr std::array<std::string_view, 8> blockTypes = {"paragraph", "heading", "bulletList", "orderedList",
                                                        "taskList", "blockquote", "codeBlock", "horizontalRule"};
constexpr std::array<std::string_view, 7> needContent = {"doc", "blockquote", "bulletList", "orderedList",
                                                         "taskList", "listItem", "taskItem"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& set, std::string_view v)
{
    for (std::string_view s : set)
        if (s == v)
            return true;
    return false;
}

QString qstr(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::string typeOf(const json& node)
{
    if (!node.is_object())
        return {};
    const auto t = node.find("type");
    return t != node.end() && t->is_string() ? t->get<std::string>() : std::string();
}

bool childAllowed(std::string_view parent, std::string_view child)
{
    if (parent == "doc" || parent == "blockquote" || parent == "listItem" || parent == "taskItem")
        return among(blockTypes, child);
    if (parent == "paragraph" || parent == "heading")
        return child == "text" || child == "hardBreak";
    if (parent == "bulletList" || parent == "orderedList")
        return child == "listItem";
    if (parent == "taskList")
        return child == "taskItem";
    if (parent == "codeBlock")
        return child == "text";
    return false;
}

bool validString(const std::string& s, bool allowEmpty)
{
    if (s.empty())
        return allowEmpty;
    if (s.find('\0') != std::string::npos)
        return false;
    return graphemeCount(qstr(s), maximumTextLength) <= maximumTextLength;
}

bool validMarks(const json& marks)
{
    if (!marks.is_array() || marks.size() > std::size_t(maximumMarks))
        return false;
    for (const json& mark : marks) {
        if (!mark.is_object())
            return false;
        const auto type = mark.find("type");
        if (type == mark.end() || !type->is_string() || !among(markTypes, type->get_ref<const std::string&>()))
            return false;
        if (*type == "link") {
            const auto attrs = mark.find("attrs");
            if (attrs == mark.end() || !attrs->is_object())
                return false;
            const auto href = attrs->find("href");
            if (href == attrs->end() || !href->is_string() || !linkURL(qstr(href->get<std::string>())))
                return false;
        }
    }
    return true;
}

bool validate(const json& node, int depth, int& count)
{
    if (++count > maximumNodes || depth > maximumDepth)
        return false;
    if (!node.is_object())
        return false;
    const auto typeIt = node.find("type");
    if (typeIt == node.end() || !typeIt->is_string())
        return false;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        if (key != "type" && key != "attrs" && key != "content" && key != "text" && key != "marks")
            return false;
    }
    const std::string& type = typeIt->get_ref<const std::string&>();
    if (!among(nodeTypes, type) || (type == "doc" && depth > 0))
        return false;

    const auto content = node.find("content");
    const auto text = node.find("text");
    if (type == "text") {
        if (text == node.end() || !text->is_string() || !validString(text->get_ref<const std::string&>(), false)
            || content != node.end())
            return false;
    } else if (text != node.end()) {
        return false;
    }

    static const json emptyObject = json::object();
    const auto attrsIt = node.find("attrs");
    const json& attrs = attrsIt != node.end() && attrsIt->is_object() ? *attrsIt : emptyObject;
    if (type == "heading") {
        const auto level = attrs.find("level");
        if (level == attrs.end() || !level->is_number_integer() || level->get<qint64>() < 1 || level->get<qint64>() > 3)
            return false;
    } else if (type == "orderedList") {
        const auto start = attrs.find("start");
        if (start != attrs.end() && start->is_number_integer()
            && (start->get<qint64>() < 1 || start->get<qint64>() > 1'000'000))
            return false;
    } else if (type == "taskItem") {
        const auto checked = attrs.find("checked");
        if (checked == attrs.end() || !checked->is_boolean())
            return false;
    }

    if (const auto marks = node.find("marks"); marks != node.end() && !validMarks(*marks))
        return false;

    if (content == node.end())
        return !among(needContent, type);
    if (!content->is_array())
        return false;
    for (const json& child : *content)
        if (!child.is_object())
            return false;
    if (type == "text" || type == "hardBreak" || type == "horizontalRule")
        return false;
    if (content->empty() && among(needContent, type))
        return false;
    for (std::size_t i = 0; i < content->size(); ++i) {
        const json& child = (*content)[i];
        const std::string childType = typeOf(child);
        if (!childAllowed(type, childType))
            return false;
        if (i == 0 && (type == "listItem" || type == "taskItem") && childType != "paragraph")
            return false;
        if (!validate(child, depth + 1, count))
            return false;
    }
    return true;
}

qsizetype appendText(const json& node, qsizetype position, QString& out)
{
    const std::string type = typeOf(node);
    if (type == "text") {
        const auto t = node.find("text");
        const QString s = t != node.end() && t->is_string() ? qstr(t->get<std::string>()) : QString();
        out += s;
        return s.size();
    }
    if (type == "hardBreak") {
        out += QLatin1Char('\n');
        return 1;
    }
    if (position > 0)
        out += QLatin1Char('\n');
    if (type == "horizontalRule")
        return 1;
    qsizetype size = 1;
    if (node.is_object())
        if (const auto content = node.find("content"); content != node.end() && content->is_array())
            for (const json& child : *content)
                if (child.is_object())
                    size += appendText(child, position + size, out);
    return size + 1;
}

// Integral floats become integers, as the canonical writer would write them,
// so a check sees what a re-read of the stored bytes sees.
void normalizeNumbers(json& value)
{
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15)
            value = static_cast<qint64>(d);
        return;
    }
    if (value.is_structured())
        for (json& child : value)
            normalizeNumbers(child);
}

void writeString(const std::string& s, std::string& out)
{
    out += '"';
    for (const unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '/': out += "\\/"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
}

void write(const json& v, std::string& out)
{
    switch (v.type()) {
    case json::value_t::object: {
        out += '{';
        bool first = true;
        // nlohmann keeps object keys sorted by their UTF-8 bytes.
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            writeString(it.key(), out);
            out += ':';
            write(it.value(), out);
        }
        out += '}';
        return;
    }
    case json::value_t::array: {
        out += '[';
        bool first = true;
        for (const json& e : v) {
            if (!first)
                out += ',';
            first = false;
            write(e, out);
        }
        out += ']';
        return;
    }
    case json::value_t::string: writeString(v.get_ref<const std::string&>(), out); return;
    case json::value_t::boolean: out += v.get<bool>() ? "true" : "false"; return;
    case json::value_t::number_integer: out += std::to_string(v.get<std::int64_t>()); return;
    case json::value_t::number_unsigned: out += std::to_string(v.get<std::uint64_t>()); return;
    case json::value_t::number_float: {
        const double d = v.get<double>();
        if (!std::isfinite(d)) {
            out += "null";
            return;
        }
        if (std::floor(d) == d && std::fabs(d) < 9.0e15) {
            out += std::to_string(static_cast<std::int64_t>(d));
            return;
        }
        char buffer[64];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, d);
        out.append(buffer, r.ptr);
        return;
    }
    default: out += "null"; return;
    }
}

} // namespace

QString corruptMessage()
{
    return QStringLiteral("The file couldn't be opened because it isn't in the correct format.");
}

qsizetype graphemeCount(const QString& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text.size() == 0 ? 0 : [&] {
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
            qsizetype n = 0;
            while (finder.toNextBoundary() > 0)
                ++n;
            return n;
        }();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype n = 0;
    while (n <= limit && finder.toNextBoundary() > 0)
        ++n;
    return n;
}

bool containsControlCharacter(const QString& text)
{
    for (const char32_t u : text.toUcs4()) {
        const auto category = QChar::category(u);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            return true;
    }
    return false;
}

QByteArray canonicalJson(const json& value)
{
    std::string out;
    write(value, out);
    return QByteArray(out.data(), qsizetype(out.size()));
}

QString extractText(const json& root)
{
    QString out;
    qsizetype position = 0;
    if (root.is_object())
        if (const auto content = root.find("content"); content != root.end() && content->is_array())
            for (const json& child : *content)
                if (child.is_object())
                    position += appendText(child, position, out);
    return out;
}

Outcome make(const QByteArray& bytes)
{
    const QString corrupt = corruptMessage();
    if (bytes.size() > maximumJsonBytes)
        return {std::nullopt, corrupt};
    json root;
    try {
        const json::parser_callback_t limitDepth = [](int depth, json::parse_event_t, json&) {
            if (std::size_t(depth) > maximumNesting)
                throw TooDeep{};
            return true;
        };
        root = json::parse(bytes.begin(), bytes.end(), limitDepth);
    } catch (const TooDeep&) {
        return {std::nullopt, corrupt};
    } catch (const json::exception&) {
        return {std::nullopt, QStringLiteral("The data couldn't be read because it isn't in the correct format.")};
    }
    normalizeNumbers(root);
    if (!root.is_object() || typeOf(root) != "doc")
        return {std::nullopt, corrupt};
    int count = 0;
    if (!validate(root, 0, count))
        return {std::nullopt, corrupt};
    QString text = extractText(root);
    if (text.contains(QChar(0)) || graphemeCount(text, maximumTextLength) > maximumTextLength)
        return {std::nullopt, corrupt};
    return {NoteEditorDocument{canonicalJson(root), std::move(text)}, {}};
}

bool valid(const NoteEditorDocument& document)
{
    const Outcome again = make(document.json);
    return again.document && again.document->json == document.json && again.document->text == document.text;
}

std::optional<QUrl> linkURL(const QString& address)
{
    if (address.size() > maximumLinkLength && graphemeCount(address, maximumLinkLength) > maximumLinkLength)
        return std::nullopt;
    if (containsControlCharacter(address))
        return std::nullopt;
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        return std::nullopt;
    if (!url.userName().isEmpty() || !url.password().isEmpty())
        return std::nullopt;
    if (scheme == QLatin1String("mailto"))
        return address.size() > 7 ? std::optional<QUrl>(url) : std::nullopt;
    if (url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace tarvio::notedocument
