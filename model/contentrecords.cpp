#include "model/contentrecords.h"
#include "model/contentjsontext.h"

#include "platform/base/saturating.h"
#include "platform/storedform.h"

#include <QStringEncoder>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <nlohmann/json.hpp>

namespace tarvio {

using nlohmann::json;

namespace {

// The decoders are strict about kinds: nlohmann would read a bool as a
// number, which the stored form does not allow.
[[noreturn]] void wrongKind(const char* key, const char* expected)
{
    throw json::type_error::create(302, std::string("\"") + key + "\" must be " + expected, nullptr);
}

const json& member(const json& j, const char* key)
{
    if (!j.is_object())
        throw json::type_error::create(302, "a record must be an object", nullptr);
    return j.at(key); // out_of_range when missing
}

bool present(const json& j, const char* key)
{
    const auto it = j.find(key);
    return it != j.end() && !it->is_null();
}

QString stringOf(const json& v, const char* key)
{
    if (!v.is_string())
        wrongKind(key, "a string");
    const std::string& s = v.get_ref<const std::string&>(); // no copy on the way
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString requiredString(const json& j, const char* key) { return stringOf(member(j, key), key); }

std::optional<QString> optionalString(const json& j, const char* key)
{
    if (!present(j, key))
        return std::nullopt;
    return stringOf(j.at(key), key);
}

bool requiredBool(const json& j, const char* key)
{
    const json& v = member(j, key);
    if (!v.is_boolean())
        wrongKind(key, "true or false");
    return v.get<bool>();
}

int requiredInt(const json& j, const char* key)
{
    const json& v = member(j, key);
    if (v.is_number_integer())
        return saturatingInt<int>(static_cast<double>(v.get<std::int64_t>()));
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && std::floor(d) == d)
            return saturatingInt<int>(d);
    }
    wrongKind(key, "a whole number");
}

QDateTime dateOf(const json& v, const char* key)
{
    if (!v.is_number())
        wrongKind(key, "a number of seconds");
    const QDateTime d = storedform::dateFromSecondsSince2001(v.get<double>());
    if (!d.isValid())
        wrongKind(key, "a finite number of seconds");
    return d;
}

QDateTime requiredDate(const json& j, const char* key) { return dateOf(member(j, key), key); }

std::optional<QDateTime> optionalDate(const json& j, const char* key)
{
    if (!present(j, key))
        return std::nullopt;
    return dateOf(j.at(key), key);
}

QUuid requiredUuid(const json& j, const char* key)
{
    const auto id = storedform::parseUuid(requiredString(j, key));
    if (!id)
        wrongKind(key, "a UUID");
    return *id;
}

QByteArray bytesOf(const json& v, const char* key)
{
    const auto bytes = storedform::fromBase64(stringOf(v, key));
    if (!bytes)
        wrongKind(key, "base64 text");
    return *bytes;
}

json date(const QDateTime& d) { return storedform::secondsSince2001(d); }
json text(const QString& s) { return s.toStdString(); }

} // namespace

QString Clip::searchableText() const
{
    QStringList parts{text};
    if (image)
        parts.append(image->title);
    if (sourceName)
        parts.append(*sourceName);
    return parts.join(QLatin1Char('\n'));
}

bool QuickNote::reminderDue(const QDateTime& now) const
{
    return !deletedAt && !reminderDeliveredAt && reminderAt && *reminderAt <= now;
}

bool QuickNote::deliverReminder(const QDateTime& now)
{
    if (!reminderDue(now))
        return false;
    reminderDeliveredAt = now;
    return true;
}

namespace {
bool isNoteNewline(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x85 || u == 0x2028 || u == 0x2029;
}
} // namespace

QStringList QuickNote::lines() const
{
    QStringList out;
    QString current;
    for (const QChar c : text) {
        if (!isNoteNewline(c)) {
            current.append(c);
            continue;
        }
        if (!current.isEmpty())
            out.append(current);
        current.clear();
    }
    if (!current.isEmpty())
        out.append(current);
    return out;
}

QString QuickNote::firstLine() const
{
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isNoteNewline(text[i])) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            return text.mid(start, i - start);
        }
    }
    return start < 0 ? QString() : text.mid(start);
}

void to_json(json& j, const ClipboardImageAsset& v)
{
    j = json{{"key", text(v.key)},
             {"type", text(v.type)},
             {"title", text(v.title)},
             {"pixelWidth", v.pixelWidth},
             {"pixelHeight", v.pixelHeight}};
}

void from_json(const json& j, ClipboardImageAsset& v)
{
    v.key = requiredString(j, "key");
    v.type = requiredString(j, "type");
    v.title = requiredString(j, "title");
    v.pixelWidth = requiredInt(j, "pixelWidth");
    v.pixelHeight = requiredInt(j, "pixelHeight");
}

void to_json(json& j, const Clip& v)
{
    j = json{{"id", text(storedform::uuidString(v.id))},
             {"text", text(v.text)},
             {"createdAt", date(v.createdAt)},
             {"pinned", v.pinned}};
    if (v.image)
        j["image"] = *v.image;
    if (v.sourceBundleIdentifier)
        j["sourceBundleIdentifier"] = text(*v.sourceBundleIdentifier);
    if (v.sourceName)
        j["sourceName"] = text(*v.sourceName);
}

void from_json(const json& j, Clip& v)
{
    v.id = requiredUuid(j, "id");
    v.text = requiredString(j, "text");
    v.createdAt = requiredDate(j, "createdAt");
    v.pinned = requiredBool(j, "pinned");
    v.image.reset();
    if (present(j, "image"))
        v.image = j.at("image").get<ClipboardImageAsset>();
    v.sourceBundleIdentifier = optionalString(j, "sourceBundleIdentifier");
    v.sourceName = optionalString(j, "sourceName");
}

void to_json(json& j, const ShelfItem& v)
{
    j = json{{"id", text(storedform::uuidString(v.id))}, {"path", text(v.path)}, {"addedAt", date(v.addedAt)}};
}

void from_json(const json& j, ShelfItem& v)
{
    v.id = requiredUuid(j, "id");
    v.path = requiredString(j, "path");
    v.addedAt = requiredDate(j, "addedAt");
}

void to_json(json& j, const NoteEditorDocument& v)
{
    j = json{{"json", text(storedform::base64(v.json))}, {"text", text(v.text)}};
}

void from_json(const json& j, NoteEditorDocument& v)
{
    v.json = bytesOf(member(j, "json"), "json");
    v.text = requiredString(j, "text");
}

void to_json(json& j, const QuickNote& v)
{
    j = json{{"id", text(storedform::uuidString(v.id))}, {"text", text(v.text)}, {"createdAt", date(v.createdAt)}};
    if (v.richText)
        j["richText"] = text(storedform::base64(*v.richText));
    if (v.editorDocument)
        j["editorDocument"] = *v.editorDocument;
    const std::pair<const char*, const std::optional<QDateTime>*> dates[] = {
        {"modifiedAt", &v.modifiedAt},
        {"reminderAt", &v.reminderAt},
        {"reminderDeliveredAt", &v.reminderDeliveredAt},
        {"deletedAt", &v.deletedAt},
    };
    for (const auto& [key, value] : dates)
        if (*value)
            j[key] = date(**value);
}

void from_json(const json& j, QuickNote& v)
{
    v.id = requiredUuid(j, "id");
    v.text = requiredString(j, "text");
    v.createdAt = requiredDate(j, "createdAt");
    v.richText.reset();
    if (present(j, "richText"))
        v.richText = bytesOf(j.at("richText"), "richText");
    v.editorDocument.reset();
    if (present(j, "editorDocument"))
        v.editorDocument = j.at("editorDocument").get<NoteEditorDocument>();
    v.modifiedAt = optionalDate(j, "modifiedAt");
    v.reminderAt = optionalDate(j, "reminderAt");
    v.reminderDeliveredAt = optionalDate(j, "reminderDeliveredAt");
    v.deletedAt = optionalDate(j, "deletedAt");
}

namespace {

template <typename T>
json array(const QList<T>& items)
{
    json a = json::array();
    for (const T& item : items)
        a.push_back(item);
    return a;
}

template <typename T>
QList<T> listOf(const json& j, const char* key)
{
    const json& a = member(j, key);
    if (!a.is_array())
        wrongKind(key, "an array");
    QList<T> out;
    out.reserve(static_cast<qsizetype>(a.size()));
    for (const json& item : a)
        out.append(item.get<T>());
    return out;
}

} // namespace

void to_json(json& j, const StoredData& v)
{
    j = json{{"clips", array(v.clips)}, {"shelf", array(v.shelf)}, {"notes", array(v.notes)}};
}

void from_json(const json& j, StoredData& v)
{
    v.clips = listOf<Clip>(j, "clips");
    v.shelf = listOf<ShelfItem>(j, "shelf");
    v.notes = listOf<QuickNote>(j, "notes");
}

namespace {

// Appends JSON text as nlohmann's serializer writes it: UTF-8 kept as is,
// the two specials and control characters escaped, shortest round-trip
// numbers with ".0" on whole ones; compact, or indented as dump(indent)
// indents, starting `depth` levels in.
class Encoder {
public:
    explicit Encoder(QByteArray& out, int indent = 0, int depth = 0)
        : m_out(out), m_indent(indent), m_depth(depth)
    {
    }

    void raw(const char* text) { m_out.append(text); }
    void key(const char* k)
    {
        if (m_indent > 0) {
            newLine(m_first ? "\n" : ",\n");
            m_out.append('"').append(k).append("\": ");
        } else {
            m_out.append(m_first ? "\"" : ",\"");
            m_out.append(k);
            m_out.append("\":");
        }
        m_first = false;
    }
    void open(char c)
    {
        m_out.append(c);
        ++m_depth;
        m_first = true;
    }
    void close(char c)
    {
        --m_depth;
        // An empty object or list stays "{}" or "[]" when indented too.
        if (m_indent > 0 && !m_first)
            newLine("\n");
        m_out.append(c);
        m_first = false;
    }
    void separate()
    {
        if (m_indent > 0)
            newLine(m_first ? "\n" : ",\n");
        else if (!m_first)
            m_out.append(',');
        m_first = false;
    }

    void string(QStringView s)
    {
        // Converted straight into the output, then looked over for the few
        // bytes that need escaping, eight at a time.
        const qsizetype start = m_out.size();
        m_out.resize(start + 2 + 3 * s.size());
        char* const base = m_out.data();
        base[start] = '"';
        char* const first = base + start + 1;
        char* end = m_utf8.appendToBuffer(first, s);
        if (needsCare(first, end)) {
            // toUtf8() is what the document path used; it differs from the
            // encoder only in how a lone surrogate is replaced (0xEF...).
            const QByteArray plain = s.toUtf8();
            m_out.resize(start + 1);
            escaped(plain.constData(), plain.constData() + plain.size());
            m_out.append('"');
            return;
        }
        *end++ = '"';
        m_out.resize(end - base);
    }
    void latin1(const QByteArray& s)
    {
        m_out.append('"');
        escaped(s.constData(), s.constData() + s.size());
        m_out.append('"');
    }
    void number(double d)
    {
        if (!std::isfinite(d))
            return raw("null");
        char buffer[64];
        char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, d);
        m_out.append(buffer, end - buffer);
    }
    void number(int i) { m_out.append(QByteArray::number(i)); }
    void boolean(bool b) { raw(b ? "true" : "false"); }
    void date(const QDateTime& d) { number(storedform::secondsSince2001(d)); }
    // Upper case, without braces: 8-4-4-4-12 digits.
    void uuid(const QUuid& id)
    {
        char text[38];
        char* p = text;
        *p++ = '"';
        const auto hex = [&p](unsigned value, int digits) {
            for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
                *p++ = "0123456789ABCDEF"[(value >> shift) & 15];
        };
        hex(id.data1, 8);
        *p++ = '-';
        hex(id.data2, 4);
        *p++ = '-';
        hex(id.data3, 4);
        *p++ = '-';
        hex(id.data4[0], 2), hex(id.data4[1], 2);
        *p++ = '-';
        for (int i = 2; i < 8; ++i)
            hex(id.data4[i], 2);
        *p++ = '"';
        m_out.append(text, p - text);
    }

private:
    static bool special(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

    // Bytes to escape, or the lead byte of a replacement character.
    static bool needsCare(const char* p, const char* end)
    {
        constexpr std::uint64_t ones = 0x0101010101010101ULL;
        constexpr std::uint64_t highs = 0x8080808080808080ULL;
        const auto hasZero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
        for (; end - p >= 8; p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if (((w - ones * 0x20) & ~w & highs) | hasZero(w ^ (ones * '"')) | hasZero(w ^ (ones * '\\')) |
                hasZero(w ^ (ones * 0xEF)))
                return true;
        }
        for (; p != end; ++p)
            if (special(static_cast<unsigned char>(*p)) || static_cast<unsigned char>(*p) == 0xEF)
                return true;
        return false;
    }

    void escaped(const char* run, const char* const end)
    {
        static constexpr char hex[] = "0123456789abcdef";
        for (const char* p = run; p != end; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (!special(c))
                continue;
            m_out.append(run, p - run);
            run = p + 1;
            switch (c) {
            case '"': m_out.append("\\\""); break;
            case '\\': m_out.append("\\\\"); break;
            case '\b': m_out.append("\\b"); break;
            case '\f': m_out.append("\\f"); break;
            case '\n': m_out.append("\\n"); break;
            case '\r': m_out.append("\\r"); break;
            case '\t': m_out.append("\\t"); break;
            default: {
                const char u[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                m_out.append(u, sizeof u);
            }
            }
        }
        m_out.append(run, end - run);
    }

    void newLine(const char* separator)
    {
        m_out.append(separator);
        m_out.append(qsizetype(m_indent) * m_depth, ' ');
    }

    QByteArray& m_out;
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    const int m_indent;
    int m_depth;
    bool m_first = true;
};

// Members of each record in the sorted order nlohmann keeps them in.
void encode(Encoder& e, const ClipboardImageAsset& v)
{
    e.open('{');
    e.key("key"), e.string(v.key);
    e.key("pixelHeight"), e.number(v.pixelHeight);
    e.key("pixelWidth"), e.number(v.pixelWidth);
    e.key("title"), e.string(v.title);
    e.key("type"), e.string(v.type);
    e.close('}');
}

void encode(Encoder& e, const Clip& v)
{
    e.open('{');
    e.key("createdAt"), e.date(v.createdAt);
    e.key("id"), e.uuid(v.id);
    if (v.image)
        e.key("image"), encode(e, *v.image);
    e.key("pinned"), e.boolean(v.pinned);
    if (v.sourceBundleIdentifier)
        e.key("sourceBundleIdentifier"), e.string(*v.sourceBundleIdentifier);
    if (v.sourceName)
        e.key("sourceName"), e.string(*v.sourceName);
    e.key("text"), e.string(v.text);
    e.close('}');
}

void encode(Encoder& e, const ShelfItem& v)
{
    e.open('{');
    e.key("addedAt"), e.date(v.addedAt);
    e.key("id"), e.uuid(v.id);
    e.key("path"), e.string(v.path);
    e.close('}');
}

void encode(Encoder& e, const QuickNote& v)
{
    e.open('{');
    e.key("createdAt"), e.date(v.createdAt);
    if (v.deletedAt)
        e.key("deletedAt"), e.date(*v.deletedAt);
    if (v.editorDocument) {
        e.key("editorDocument"), e.open('{');
        e.key("json"), e.latin1(v.editorDocument->json.toBase64());
        e.key("text"), e.string(v.editorDocument->text);
        e.close('}');
    }
    e.key("id"), e.uuid(v.id);
    if (v.modifiedAt)
        e.key("modifiedAt"), e.date(*v.modifiedAt);
    if (v.reminderAt)
        e.key("reminderAt"), e.date(*v.reminderAt);
    if (v.reminderDeliveredAt)
        e.key("reminderDeliveredAt"), e.date(*v.reminderDeliveredAt);
    if (v.richText)
        e.key("richText"), e.latin1(v.richText->toBase64());
    e.key("text"), e.string(v.text);
    e.close('}');
}

template <typename T>
void encodeList(Encoder& e, const QList<T>& items)
{
    e.open('[');
    for (const T& item : items) {
        e.separate();
        encode(e, item);
    }
    e.close(']');
}

} // namespace

void encodeStoredData(const StoredData& v, QByteArray& out)
{
    out.resize(0); // keeps the room of an earlier encoding
    // Most of the file is the texts themselves.
    qsizetype guess = 64 + v.shelf.size() * 200;
    for (const Clip& c : v.clips)
        guess += c.text.size() + 160;
    for (const QuickNote& n : v.notes)
        guess += n.text.size() + (n.editorDocument ? n.editorDocument->json.size() * 4 / 3 + n.text.size() : 0) + 200;
    out.reserve(guess);
    Encoder e(out);
    e.open('{');
    e.key("clips"), encodeList(e, v.clips);
    e.key("notes"), encodeList(e, v.notes);
    e.key("shelf"), encodeList(e, v.shelf);
    e.close('}');
}

void appendJsonText(const QList<Clip>& v, QByteArray& out, int indent, int depth)
{
    Encoder e(out, indent, depth);
    encodeList(e, v);
}

void appendJsonText(const QList<ShelfItem>& v, QByteArray& out, int indent, int depth)
{
    Encoder e(out, indent, depth);
    encodeList(e, v);
}

void appendJsonText(const QList<QuickNote>& v, QByteArray& out, int indent, int depth)
{
    Encoder e(out, indent, depth);
    encodeList(e, v);
}

QByteArray encodeStoredData(const StoredData& v)
{
    QByteArray out;
    encodeStoredData(v, out);
    return out;
}

QList<QuickNote> activeNotes(const QList<QuickNote>& notes)
{
    QList<QuickNote> out;
    for (const QuickNote& n : notes)
        if (!n.deletedAt)
            out.append(n);
    std::stable_sort(out.begin(), out.end(), [](const QuickNote& a, const QuickNote& b) {
        return a.modifiedAt.value_or(a.createdAt) > b.modifiedAt.value_or(b.createdAt);
    });
    return out;
}

void sortClipsNewestFirst(QList<Clip>& clips)
{
    std::stable_sort(clips.begin(), clips.end(), [](const Clip& a, const Clip& b) { return a.createdAt > b.createdAt; });
}

} // namespace tarvio
