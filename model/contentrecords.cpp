#include "model/contentrecords.h"

#include "platform/base/saturating.h"
#include "platform/storedform.h"

#include <algorithm>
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
    return QString::fromStdString(v.get<std::string>());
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

QStringList QuickNote::lines() const
{
    QStringList out;
    QString current;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool newline = u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x85 || u == 0x2028 || u == 0x2029;
        if (!newline) {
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
