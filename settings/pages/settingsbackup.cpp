#include "settings/pages/settingsbackup.h"

#include "platform/base/jsontext.h"

#include "features/apps/launcher/applauncherstore.h"
#include "features/clipboard/clipboardsavedlists.h"
#include "features/info/weather.h"
#include "features/notes/localtodostore.h"
#include "features/notes/parlostore.h"
#include "features/notes/quicknoterules.h"
#include "features/tools/quicksearch.h"
#include "features/tools/translateworkbench.h"
#include "model/alertsound.h"
#include "model/alertsoundcatalog.h"
#include "model/contentjsontext.h"
#include "platform/defaults.h"
#include "platform/privatefile.h"
#include "platform/storedform.h"

#include <QDir>
#include <QFileInfo>
#include <QTimeZone>
#include <algorithm>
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

namespace {

// Everything but the content lists, which the caller adds.
json withoutContent(const TarvioSettingsBackup& b)
{
    json j = json::object();
    j["formatVersion"] = b.formatVersion;
    if (!b.createdAt.isValid())
        fail("createdAt", "no date");
    j["createdAt"] = storedform::secondsSince2001(b.createdAt);
    try {
        j["settings"] = b.settings.toJson();
    } catch (const std::exception& e) {
        fail("backup", e.what());
    }
    const auto put = [&j](const char* key, const std::optional<json>& part) {
        if (part)
            j[key] = *part;
    };
    put("weather", b.weather);
    put("calendar", b.calendar);
    put("quickSearch", b.quickSearch);
    put("parlo", b.parlo);
    put("clipboardLists", b.clipboardLists);
    put("pinnedApplications", b.pinnedApplications);
    put("todos", b.todos);
    if (b.emojiSkinTone)
        j["emojiSkinTone"] = *b.emojiSkinTone;
    put("translation", b.translation);
    return j;
}

// Lets the library's serializer append to a QByteArray.
class ByteArrayOutput final : public nlohmann::detail::output_adapter_protocol<char> {
public:
    explicit ByteArrayOutput(QByteArray& out) : m_out(out) {}
    void write_character(char c) override { m_out.append(c); }
    void write_characters(const char* s, std::size_t length) override { m_out.append(s, qsizetype(length)); }

private:
    QByteArray& m_out;
};

} // namespace

json TarvioSettingsBackup::toJson() const
{
    json j = withoutContent(*this);
    try {
        j["clips"] = clips;
        j["shelf"] = shelf;
        j["notes"] = notes;
    } catch (const std::exception& e) {
        fail("backup", e.what());
    }
    return j;
}

QByteArray TarvioSettingsBackup::exported() const
{
    // Byte for byte toJson().dump(2), whose keys nlohmann keeps sorted, but
    // the content lists (nearly all of a large backup) are written straight
    // from the records instead of being built as a document first.
    json j = withoutContent(*this);
    static const char* const content[] = {"clips", "notes", "shelf"};
    for (const char* key : content)
        j[key] = nullptr; // holds the place in the key order
    qsizetype guess = 4096 + shelf.size() * 250;
    for (const Clip& c : clips)
        guess += c.text.size() + 250;
    for (const QuickNote& n : notes)
        guess += n.text.size() + 300;
    QByteArray out;
    out.reserve(guess);
    constexpr int indent = 2;
    nlohmann::detail::serializer<json> serializer(std::make_shared<ByteArrayOutput>(out), ' ');
    out.append("{\n");
    bool first = true;
    for (auto it = j.cbegin(); it != j.cend(); ++it) {
        out.append(first ? "" : ",\n").append(indent, ' ');
        first = false;
        out.append('"').append(it.key().data(), qsizetype(it.key().size())).append("\": ");
        if (it.key() == "clips")
            appendJsonText(clips, out, indent, 1);
        else if (it.key() == "notes")
            appendJsonText(notes, out, indent, 1);
        else if (it.key() == "shelf")
            appendJsonText(shelf, out, indent, 1);
        else
            serializer.dump(*it, true, false, indent, indent);
    }
    out.append("\n}");
    return out;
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

// ---- export ------------------------------------------------------------------

TarvioSettingsBackup SettingsBackupExport::gather(const QDateTime& now) const
{
    TarvioSettingsBackup b;
    b.createdAt = now;
    if (settings)
        b.settings = settings();
    if (content) {
        StoredData data = content();
        b.clips = std::move(data.clips);
        b.shelf = std::move(data.shelf);
        b.notes = std::move(data.notes);
    }
    const auto parsed = [](const QByteArray& bytes) { return json::parse(bytes.toStdString()); };
    if (const HomeWeather* w = stores.weather)
        b.weather = json{{"cityOverride", w->cityOverride().toStdString()},
                         {"temperatureUnit", weather::unitName(w->temperatureUnit()).toStdString()}};
    b.calendar = json{{"systemSourceEnabled", true}, {"excludedCalendarIDs", json::array()}};
    if (const QuickSearchStore* q = stores.quickSearch)
        b.quickSearch = json{{"customEngines", parsed(encodeQuickSearchEngines(q->customEngines()))},
                             {"selectedEngineID", q->selectedEngineID().toStdString()}};
    if (const ParloStore* p = stores.parlo)
        b.parlo = json(p->preferences());
    b.clipboardLists = stores.clipboardLists ? parsed(ClipboardSavedListStore::encode(stores.clipboardLists->lists()))
                                             : json::array();
    if (const AppLauncherStore* l = stores.launcher)
        b.pinnedApplications = parsed(AppLauncherStore::encode(l->applications()));
    if (const LocalTodoStore* t = stores.todos)
        b.todos = json(t->archive());
    const qint64 tone = stores.defaults ? stores.defaults->integerValue(SettingsBackupImport::skinToneKey).value_or(0) : 0;
    b.emojiSkinTone = std::clamp<qint64>(tone, 0, TarvioSettingsBackup::maxEmojiSkinTone);
    if (const TranslateWorkbench* t = stores.translation)
        b.translation = parsed(t->preferences().encode());
    return b;
}

QString SettingsBackupExport::proposedName(const QDateTime& now)
{
    return QStringLiteral("Tarvio Backup ") + now.toUTC().date().toString(Qt::ISODate)
           + QStringLiteral(".json");
}

std::optional<QString> SettingsBackupExport::write(const QString& path, const QDateTime& now) const
{
    QByteArray bytes;
    try {
        bytes = gather(now).exported();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return writePrivateFile(path, bytes);
}

// ---- import ------------------------------------------------------------------

namespace {

// Inside `folder` once both are made absolute and clean; an empty folder
// holds nothing.
bool inside(const QString& path, const QString& folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QString base = QDir::cleanPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(base);
}

} // namespace

TarvioSettings SettingsBackupImport::sanitised(TarvioSettings s, const QString& alertSoundsFolder,
                                               const QString& dataFolder)
{
    const QString prefix = QString::fromLatin1(AlertSoundCatalog::customPrefix);
    for (auto& [category, choice] : s.alertSounds) {
        if (!choice.startsWith(prefix) || inside(choice.mid(prefix.size()), alertSoundsFolder))
            continue;
        const auto known = alertSoundCategoryFromRawValue(category);
        choice = known ? defaultChoice(*known) : QStringLiteral("none");
    }
    if (!s.pomodoroCustomImagePath.isEmpty() && !inside(s.pomodoroCustomImagePath, dataFolder))
        s.pomodoroCustomImagePath.clear();
    return s;
}

SettingsBackupImport::Outcome SettingsBackupImport::importPath(const QString& path) const
{
    const StoredFile file = readRegularFile(path, maximumFileBytes);
    if (file.state != StoredFile::State::Read) {
        const QFileInfo info(path);
        if (info.isFile() && info.size() > maximumFileBytes)
            return {false, QStringLiteral("This file is too large for a backup.")};
        return {false, QStringLiteral("The backup file could not be read.")};
    }
    return importFile(file.bytes);
}

SettingsBackupImport::Outcome SettingsBackupImport::importFile(const QByteArray& bytes) const
{
    QString error;
    bool notJson = false;
    const std::optional<TarvioSettingsBackup> backup = TarvioSettingsBackup::parse(bytes, &error, &notJson);
    if (notJson)
        return {false, QStringLiteral("This file is not a readable backup.")};
    if (!backup)
        return {false, error, false};
    return apply(*backup);
}

SettingsBackupImport::Outcome SettingsBackupImport::apply(const TarvioSettingsBackup& b) const
{
    const auto refused = [](const char* message, QStringList applied = {}) {
        return Outcome{false, QString::fromLatin1(message), true, std::move(applied)};
    };
    const char* const unsupported = "This backup version is not supported.";
    const char* const parloRefused = "The Parlo script could not be restored.";
    const char* const listsRefused = "Saved clipboard lists could not be restored.";

    // Every check first: nothing is written until the whole file passes.
    if (b.formatVersion != TarvioSettingsBackup::currentFormatVersion)
        return refused(unsupported);
    if (!quicknote::validArchive(b.notes))
        return refused("The notes could not be restored.");
    const std::optional<QList<PinnedApplication>> pinned =
        b.pinnedApplications ? AppLauncherStore::decode(QByteArray::fromStdString(b.pinnedApplications->dump()))
                             : std::nullopt;
    if (b.pinnedApplications && (!pinned || !AppLauncherStore::valid(*pinned)))
        return refused("The pinned apps could not be restored.");
    const std::optional<LocalTodoArchive> todoArchive = decoded<LocalTodoArchive>(b.todos);
    if (b.todos && (!todoArchive || !LocalTodoArchive::valid(*todoArchive)))
        return refused("The tasks could not be saved.");
    if (b.emojiSkinTone && (*b.emojiSkinTone < 0 || *b.emojiSkinTone > TarvioSettingsBackup::maxEmojiSkinTone))
        return refused(unsupported);
    const std::optional<TranslationPreferences> translation =
        b.translation ? TranslationPreferences::decode(QByteArray::fromStdString(b.translation->dump()))
                      : std::nullopt;
    if (b.translation && (!translation || !translation->valid()))
        return refused(unsupported);
    const std::optional<QList<QuickSearchEngine>> engines =
        b.quickSearch ? decodeQuickSearchEngines(QByteArray::fromStdString(b.quickSearch->at("customEngines").dump()))
                      : std::nullopt;
    if (b.quickSearch && !engines)
        return refused(unsupported);
    const std::optional<ParloPreferences> parloPrefs = decoded<ParloPreferences>(b.parlo);
    if (b.parlo && (!parloPrefs || !ParloStore::acceptable(*parloPrefs)))
        return refused(parloRefused);
    const std::optional<QList<ClipboardSavedList>> lists =
        b.clipboardLists ? decodedLists(*b.clipboardLists) : std::nullopt;
    if (b.clipboardLists && (!lists || !ClipboardSavedListStore::valid(*lists)))
        return refused(listsRefused);

    // The writes. Those that touch files may still fail; the status then
    // names what was written before.
    QStringList applied;
    if (parloPrefs && stores.parlo) {
        if (!stores.parlo->restore(*parloPrefs))
            return refused(parloRefused);
        applied << QStringLiteral("Parlo script");
    }
    if (lists && stores.clipboardLists) {
        if (!stores.clipboardLists->commit(*lists))
            return refused(listsRefused, applied);
        applied << QStringLiteral("Saved clipboard lists");
    }

    if (restoreContent)
        restoreContent(sanitised(b.settings, alertSoundsFolder, dataFolder), b.clips, b.shelf, b.notes);
    if (b.weather && stores.weather) {
        HomeWeatherPreferences w;
        w.cityOverride = QString::fromStdString(b.weather->at("cityOverride").get<std::string>());
        w.temperatureUnit = weather::unitFromName(QString::fromStdString(b.weather->at("temperatureUnit").get<std::string>()));
        stores.weather->restore(w);
    }
    if (engines && stores.quickSearch) {
        const auto selected = b.quickSearch->find("selectedEngineID");
        stores.quickSearch->restore(*engines, selected != b.quickSearch->end() && selected->is_string()
                                                  ? QString::fromStdString(selected->get<std::string>())
                                                  : QString());
    }
    if (pinned && stores.launcher)
        stores.launcher->restore(*pinned);
    if (todoArchive && stores.todos)
        stores.todos->restore(*todoArchive);
    if (b.emojiSkinTone && stores.defaults)
        stores.defaults->setInteger(skinToneKey, *b.emojiSkinTone);
    if (translation && stores.translation)
        stores.translation->restore(*translation);
    return {true, QStringLiteral("Backup imported.")};
}

} // namespace tarvio
