#include "settings/pages/settingsbackup.h"

#include "platform/base/jsontext.h"

#include "features/clipboard/clipboardsavedlists.h"
#include "features/notes/localtodostore.h"
#include "features/notes/parlostore.h"
#include "features/notes/quicknoterules.h"
#include "platform/defaults.h"
#include "platform/storedform.h"

#include <cmath>
#include <memory>
#include <vector>

namespace tarvio {

namespace {

using json = nlohmann::json;

[[noreturn]] void fail(const std::string& path, const std::string& what)
{
    throw SettingsBackupError(path + ": " + what);
}

// The JSON shape of a feature store's preferences: enough to refuse a part
// that its store could not read, while the JSON itself is kept.
struct Shape {
    enum Kind { text, number, boolean, date, uuid, bytes, choice, list, record };
    struct Field {
        const char* key;
        std::shared_ptr<const Shape> shape;
        bool optional = false;
    };
    Kind kind = text;
    std::vector<Field> fields;           // record
    std::shared_ptr<const Shape> element; // list
    std::vector<const char*> choices;     // choice
};

using ShapePtr = std::shared_ptr<const Shape>;

ShapePtr leaf(Shape::Kind kind)
{
    auto s = std::make_shared<Shape>();
    s->kind = kind;
    return s;
}
ShapePtr listOf(ShapePtr element)
{
    auto s = std::make_shared<Shape>();
    s->kind = Shape::list;
    s->element = std::move(element);
    return s;
}
ShapePtr recordOf(std::vector<Shape::Field> fields)
{
    auto s = std::make_shared<Shape>();
    s->kind = Shape::record;
    s->fields = std::move(fields);
    return s;
}
ShapePtr choiceOf(std::vector<const char*> choices)
{
    auto s = std::make_shared<Shape>();
    s->kind = Shape::choice;
    s->choices = std::move(choices);
    return s;
}

const ShapePtr kText = leaf(Shape::text);
const ShapePtr kNumber = leaf(Shape::number);
const ShapePtr kBool = leaf(Shape::boolean);
const ShapePtr kDate = leaf(Shape::date);
const ShapePtr kUuid = leaf(Shape::uuid);
const ShapePtr kBytes = leaf(Shape::bytes);

const ShapePtr& weatherShape()
{
    static const ShapePtr s =
        recordOf({{"cityOverride", kText}, {"temperatureUnit", choiceOf({"celsius", "fahrenheit"})}});
    return s;
}
const ShapePtr& calendarShape()
{
    static const ShapePtr s = recordOf({{"systemSourceEnabled", kBool}, {"excludedCalendarIDs", listOf(kText)}});
    return s;
}
const ShapePtr& quickSearchShape()
{
    static const ShapePtr engine =
        recordOf({{"id", kText}, {"name", kText}, {"template", kText}, {"shortcut", kText}});
    static const ShapePtr s = recordOf({{"customEngines", listOf(engine)}, {"selectedEngineID", kText, true}});
    return s;
}
const ShapePtr& parloShape()
{
    static const ShapePtr s = recordOf(
        {{"script", kText}, {"speed", kNumber}, {"fontSize", kNumber}, {"opacity", kNumber, true}, {"mirrored", kBool}});
    return s;
}
const ShapePtr& clipboardListsShape()
{
    static const ShapePtr item = recordOf({{"id", kUuid}, {"text", kText}, {"savedAt", kDate}});
    static const ShapePtr s = listOf(recordOf({{"id", kUuid}, {"name", kText}, {"items", listOf(item)}}));
    return s;
}
const ShapePtr& pinnedApplicationsShape()
{
    static const ShapePtr s = listOf(recordOf(
        {{"id", kUuid}, {"path", kText}, {"bundleIdentifier", kText, true}, {"bookmark", kBytes, true}}));
    return s;
}
const ShapePtr& todosShape()
{
    static const ShapePtr todo =
        recordOf({{"id", kUuid}, {"title", kText}, {"completed", kBool}, {"createdAt", kDate}});
    static const ShapePtr s = recordOf({{"tasks", listOf(todo)}, {"deleted", listOf(todo)}});
    return s;
}
const ShapePtr& translationShape()
{
    static const ShapePtr s = recordOf({{"source", kText}, {"target", kText}});
    return s;
}

bool isNumber(const json& v) { return v.is_number(); } // nlohmann never counts a bool as a number

// Checks `v` against `shape`; identifiers are rewritten in upper case, the
// stored form, and everything else stays as it came.
void check(json& v, const Shape& shape, const std::string& path)
{
    switch (shape.kind) {
    case Shape::text:
        if (!v.is_string())
            fail(path, "expected a string");
        return;
    case Shape::number:
        if (!isNumber(v))
            fail(path, "expected a number");
        return;
    case Shape::boolean:
        if (!v.is_boolean())
            fail(path, "expected true or false");
        return;
    case Shape::date:
        if (!isNumber(v) || !std::isfinite(v.get<double>()))
            fail(path, "expected a date (seconds since 2001)");
        return;
    case Shape::uuid: {
        const auto id = v.is_string() ? storedform::parseUuid(QString::fromStdString(v.get<std::string>()))
                                      : std::nullopt;
        if (!id)
            fail(path, "expected an identifier");
        v = storedform::uuidString(*id).toStdString();
        return;
    }
    case Shape::bytes:
        if (!v.is_string() || !storedform::fromBase64(QString::fromStdString(v.get<std::string>())))
            fail(path, "expected base64 data");
        return;
    case Shape::choice:
        if (v.is_string())
            for (const char* c : shape.choices)
                if (v.get<std::string>() == c)
                    return;
        fail(path, "not one of the allowed values");
    case Shape::list:
        if (!v.is_array())
            fail(path, "expected a list");
        for (size_t i = 0; i < v.size(); ++i)
            check(v[i], *shape.element, path + "[" + std::to_string(i) + "]");
        return;
    case Shape::record:
        if (!v.is_object())
            fail(path, "expected an object");
        for (const Shape::Field& field : shape.fields) {
            const auto it = v.find(field.key);
            if (it == v.end() || it->is_null()) {
                if (!field.optional)
                    fail(path + "." + field.key, "missing");
                continue;
            }
            check(*it, *field.shape, path + "." + field.key);
        }
        return;
    }
}

const json& requiredMember(const json& document, const char* key)
{
    const auto it = document.find(key);
    if (it == document.end())
        fail(key, "missing");
    if (it->is_null())
        fail(key, "null where a value is required");
    return *it;
}

const json* optionalMember(const json& document, const char* key)
{
    const auto it = document.find(key);
    return it == document.end() || it->is_null() ? nullptr : &*it;
}

qint64 integerOf(const json& v, const std::string& path)
{
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
            return static_cast<qint64>(d);
    }
    fail(path, "expected an integer");
}

template <typename T>
QList<T> listOfRecords(const json& v, const char* key)
{
    if (!v.is_array())
        fail(key, "expected a list");
    QList<T> out;
    out.reserve(static_cast<qsizetype>(v.size()));
    for (size_t i = 0; i < v.size(); ++i) {
        try {
            out.append(v[i].get<T>());
        } catch (const json::exception& e) {
            fail(std::string(key) + "[" + std::to_string(i) + "]", e.what());
        }
    }
    return out;
}

std::optional<json> optionalPart(const json& document, const char* key, const ShapePtr& shape)
{
    const json* v = optionalMember(document, key);
    if (!v)
        return std::nullopt;
    json kept = *v;
    check(kept, *shape, key);
    return kept;
}

} // namespace

const QStringList& TarvioSettingsBackup::keys()
{
    static const QStringList k = {
        "formatVersion", "createdAt", "settings",     "clips",  "shelf",       "notes",
        "weather",       "calendar",  "quickSearch",  "parlo",  "clipboardLists", "pinnedApplications",
        "todos",         "emojiSkinTone", "translation",
    };
    return k;
}

TarvioSettingsBackup TarvioSettingsBackup::fromJson(const json& document)
{
    if (!document.is_object())
        fail("backup", "expected an object");
    TarvioSettingsBackup b;
    b.formatVersion = integerOf(requiredMember(document, "formatVersion"), "formatVersion");
    const json& created = requiredMember(document, "createdAt");
    if (!isNumber(created) || !std::isfinite(created.get<double>()))
        fail("createdAt", "expected a date (seconds since 2001)");
    b.createdAt = storedform::dateFromSecondsSince2001(created.get<double>());
    const json& settings = requiredMember(document, "settings");
    if (!settings.is_object())
        fail("settings", "expected an object");
    try {
        b.settings = TarvioSettings::fromJson(settings);
    } catch (const std::exception& e) {
        fail("settings", e.what());
    }
    b.clips = listOfRecords<Clip>(requiredMember(document, "clips"), "clips");
    b.shelf = listOfRecords<ShelfItem>(requiredMember(document, "shelf"), "shelf");
    b.notes = listOfRecords<QuickNote>(requiredMember(document, "notes"), "notes");
    b.weather = optionalPart(document, "weather", weatherShape());
    b.calendar = optionalPart(document, "calendar", calendarShape());
    b.quickSearch = optionalPart(document, "quickSearch", quickSearchShape());
    b.parlo = optionalPart(document, "parlo", parloShape());
    b.clipboardLists = optionalPart(document, "clipboardLists", clipboardListsShape());
    b.pinnedApplications = optionalPart(document, "pinnedApplications", pinnedApplicationsShape());
    b.todos = optionalPart(document, "todos", todosShape());
    if (const json* tone = optionalMember(document, "emojiSkinTone"))
        b.emojiSkinTone = integerOf(*tone, "emojiSkinTone");
    b.translation = optionalPart(document, "translation", translationShape());
    return b;
}

json TarvioSettingsBackup::toJson() const
{
    json j = json::object();
    j["formatVersion"] = formatVersion;
    if (!createdAt.isValid())
        fail("createdAt", "no date");
    j["createdAt"] = storedform::secondsSince2001(createdAt);
    try {
        j["settings"] = settings.toJson();
        j["clips"] = clips;
        j["shelf"] = shelf;
        j["notes"] = notes;
    } catch (const std::exception& e) {
        fail("backup", e.what());
    }
    const auto put = [&j](const char* key, const std::optional<json>& part) {
        if (part)
            j[key] = *part;
    };
    put("weather", weather);
    put("calendar", calendar);
    put("quickSearch", quickSearch);
    put("parlo", parlo);
    put("clipboardLists", clipboardLists);
    put("pinnedApplications", pinnedApplications);
    put("todos", todos);
    if (emojiSkinTone)
        j["emojiSkinTone"] = *emojiSkinTone;
    put("translation", translation);
    return j;
}

QByteArray TarvioSettingsBackup::exported() const
{
    // nlohmann's objects keep their keys sorted.
    return QByteArray::fromStdString(toJson().dump(2));
}

std::optional<TarvioSettingsBackup> TarvioSettingsBackup::parse(const QByteArray& bytes, QString* error,
                                                                 bool* notJson)
{
    if (notJson)
        *notJson = false;
    // Depth-limited: the library's parser, copies and destructors recurse.
    std::string reason;
    const auto document = jsontext::parse(std::string_view(bytes.constData(), size_t(bytes.size())), &reason);
    if (!document) {
        if (error)
            *error = QString::fromStdString(reason);
        if (notJson)
            *notJson = true;
        return std::nullopt;
    }
    try {
        return fromJson(*document);
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

namespace {

template <typename T>
std::optional<T> decoded(const std::optional<json>& part)
{
    if (!part)
        return std::nullopt;
    try {
        return part->get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QList<ClipboardSavedList>> decodedLists(const json& part)
{
    return ClipboardSavedListStore::decode(QByteArray::fromStdString(part.dump()));
}

} // namespace

SettingsBackupImport::Outcome SettingsBackupImport::importFile(const QByteArray& bytes) const
{
    QString error;
    bool notJson = false;
    const std::optional<TarvioSettingsBackup> backup = TarvioSettingsBackup::parse(bytes, &error, &notJson);
    if (notJson)
        return {false, QStringLiteral("This file is not a readable backup."), true};
    if (!backup)
        return {false, error, false};
    return apply(*backup);
}

SettingsBackupImport::Outcome SettingsBackupImport::apply(const TarvioSettingsBackup& b) const
{
    const auto refused = [](const char* message) { return Outcome{false, QString::fromLatin1(message)}; };
    const char* const unsupported = "This backup version is not supported.";
    const char* const tasksRefused = "The tasks could not be saved.";

    if (b.formatVersion != TarvioSettingsBackup::currentFormatVersion)
        return refused(unsupported);
    if (!quicknote::validArchive(b.notes))
        return refused("The notes could not be restored.");
    const std::optional<LocalTodoArchive> todoArchive = decoded<LocalTodoArchive>(b.todos);
    if (b.todos && (!todoArchive || !LocalTodoArchive::valid(*todoArchive)))
        return refused(tasksRefused);
    if (b.emojiSkinTone && (*b.emojiSkinTone < 0 || *b.emojiSkinTone > TarvioSettingsBackup::maxEmojiSkinTone))
        return refused(unsupported);
    const auto text = [](const std::optional<json>& part, const char* key) {
        return QString::fromStdString(part->at(key).get<std::string>());
    };
    if (b.translation && translationLanguage) {
        const QString source = text(b.translation, "source"), target = text(b.translation, "target");
        if ((source != QLatin1String("auto") && !translationLanguage(source)) || !translationLanguage(target))
            return refused(unsupported);
    }

    // Parts that check themselves as they are written; one refused stops
    // the import, and those before it stay written.
    if (b.parlo && parlo) {
        const std::optional<ParloPreferences> prefs = decoded<ParloPreferences>(b.parlo);
        if (!prefs || !parlo->restore(*prefs))
            return refused("The Parlo script could not be restored.");
    }
    if (b.clipboardLists && clipboardLists) {
        const auto lists = decodedLists(*b.clipboardLists);
        if (!lists || !ClipboardSavedListStore::valid(*lists) || !clipboardLists->commit(*lists))
            return refused("Saved clipboard lists could not be restored.");
    }

    if (restoreContent)
        restoreContent(b.settings, b.clips, b.shelf, b.notes);
    if (b.quickSearch && restoreQuickSearch) {
        const json& q = *b.quickSearch;
        const auto selected = q.find("selectedEngineID");
        restoreQuickSearch(QByteArray::fromStdString(q.at("customEngines").dump()),
                           selected != q.end() && selected->is_string() ? QString::fromStdString(selected->get<std::string>())
                                                                        : QString());
    }
    if (todoArchive && todos)
        todos->restore(*todoArchive);
    if (b.emojiSkinTone && defaults)
        defaults->setInteger(skinToneKey, *b.emojiSkinTone);
    if (b.translation && restoreTranslation)
        restoreTranslation(text(b.translation, "source"), text(b.translation, "target"));
    return {true, QStringLiteral("Backup imported.")};
}

} // namespace tarvio
