#include "settings/pages/settingsbackup.h"

#include "features/apps/launcher/applauncherstore.h"
#include "features/clipboard/clipboardsavedlists.h"
#include "features/info/weather.h"
#include "features/notes/localtodostore.h"
#include "features/notes/parlostore.h"
#include "features/tools/quicksearch.h"
#include "features/tools/translateworkbench.h"
#include "model/alertsound.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "platform/storedform.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

using json = nlohmann::json;

const QDateTime kReference = QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());

// The least document: the six required keys.
json minimalDocument()
{
    return json{{"formatVersion", 1}, {"createdAt", 86400.5}, {"settings", json::object()},
                {"clips", json::array()}, {"shelf", json::array()}, {"notes", json::array()}};
}

json fullDocument()
{
    json d = minimalDocument();
    d["clips"] = json::array({json{{"id", "0f8fad5b-d9cb-469f-a165-70867728950e"}, {"text", "hello"},
                                   {"createdAt", 10.0}, {"pinned", true}}});
    d["notes"] = json::array({json{{"id", "7C9E6679-7425-40DE-944B-E07FC1F90AE7"}, {"text", "n"},
                                   {"createdAt", 1.0}, {"richText", "aGk="}}});
    d["weather"] = json{{"cityOverride", "Oslo"}, {"temperatureUnit", "celsius"}, {"laterMember", 3}};
    d["calendar"] = json{{"systemSourceEnabled", true}, {"excludedCalendarIDs", json::array({"a"})}};
    d["quickSearch"] = json{{"customEngines", json::array()}};
    d["parlo"] = json{{"script", "s"}, {"speed", 1.5}, {"fontSize", 30}, {"opacity", 0.8}, {"mirrored", false}};
    d["clipboardLists"] = json::array(
        {json{{"id", "aa0e8400-e29b-41d4-a716-446655440000"}, {"name", "L"},
              {"items", json::array({json{{"id", "bb0e8400-e29b-41d4-a716-446655440000"}, {"text", "t"},
                                          {"savedAt", 0}}})}}});
    d["pinnedApplications"] = json::array(
        {json{{"id", "CC0E8400-E29B-41D4-A716-446655440000"}, {"path", "/usr/share/applications/x.desktop"},
              {"bookmark", "AAEC"}}});
    d["todos"] = json{{"tasks", json::array()}, {"deleted", json::array()}};
    d["emojiSkinTone"] = 3;
    d["translation"] = json{{"source", "en"}, {"target", "de"}};
    return d;
}

QStringList keysOf(const json& j)
{
    QStringList k;
    for (auto it = j.begin(); it != j.end(); ++it)
        k.append(QString::fromStdString(it.key()));
    return k;
}

TEST(SettingsBackup, AbsentPartsAreLeftOut)
{
    TarvioSettingsBackup b;
    b.createdAt = kReference;
    const json j = b.toJson();
    EXPECT_EQ(keysOf(j), (QStringList{"clips", "createdAt", "formatVersion", "notes", "settings", "shelf"}));
    EXPECT_EQ(j["createdAt"], 0.0);
    b.createdAt = kReference.addDays(1);
    EXPECT_EQ(b.toJson()["createdAt"], 86400.0);
    // The settings in their stored form.
    EXPECT_EQ(j["settings"], TarvioSettings().toJson());
    // Empty lists are written as the library writes them.
    EXPECT_EQ(b.exported().toStdString(), b.toJson().dump(2));
}

TEST(SettingsBackup, FullDocumentRoundTrips)
{
    const TarvioSettingsBackup b = TarvioSettingsBackup::fromJson(fullDocument());
    EXPECT_EQ(b.formatVersion, 1);
    EXPECT_EQ(b.createdAt, kReference.addMSecs(86400500));
    ASSERT_EQ(b.clips.size(), 1);
    EXPECT_TRUE(b.clips[0].pinned);
    ASSERT_EQ(b.notes.size(), 1);
    EXPECT_EQ(b.notes[0].richText, QByteArray("hi"));
    EXPECT_EQ(b.emojiSkinTone, 3);
    EXPECT_EQ(b.settings, TarvioSettings::fromJson(json::object()));

    const json again = b.toJson();
    EXPECT_EQ(keysOf(again).size(), TarvioSettingsBackup::keys().size());
    for (const QString& key : TarvioSettingsBackup::keys())
        EXPECT_TRUE(again.contains(key.toStdString())) << key.toStdString();
    // Identifiers are written upper case, also inside the stores' parts.
    EXPECT_EQ(again["clips"][0]["id"], "0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(again["clipboardLists"][0]["id"], "AA0E8400-E29B-41D4-A716-446655440000");
    EXPECT_EQ(again["clipboardLists"][0]["items"][0]["id"], "BB0E8400-E29B-41D4-A716-446655440000");
    // Bytes stay base64; a store's member the record does not know is kept.
    EXPECT_EQ(again["notes"][0]["richText"], "aGk=");
    EXPECT_EQ(again["pinnedApplications"][0]["bookmark"], "AAEC");
    EXPECT_EQ(again["weather"]["laterMember"], 3);
    EXPECT_EQ(TarvioSettingsBackup::fromJson(again), b);

    const auto parsed = TarvioSettingsBackup::parse(b.exported());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, b);

    // The exported text is the document's indented dump, byte for byte, with
    // the content lists among the other keys in sorted order.
    TarvioSettingsBackup rich = b;
    for (int i = 0; i < 3; ++i) {
        Clip clip = b.clips[0];
        clip.text = QStringLiteral("line\n\"quoted\" caf\u00e9 \t") + QChar(0xD800);
        clip.createdAt = kReference.addMSecs(-1234567 * i);
        clip.image = ClipboardImageAsset{"k", "public.png", "Image", 3, 4};
        clip.sourceName = QStringLiteral("Editor");
        rich.clips.append(clip);
        rich.shelf.append(ShelfItem{QUuid::createUuid(), QStringLiteral("/tmp/a file"), kReference.addSecs(i)});
        QuickNote note = b.notes[0];
        note.id = QUuid::createUuid();
        note.editorDocument = NoteEditorDocument{"{}", "n"};
        note.deletedAt = kReference.addSecs(i);
        rich.notes.append(note);
    }
    EXPECT_EQ(rich.exported().toStdString(), rich.toJson().dump(2));
}

TEST(SettingsBackup, DocumentsThatDecode)
{
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        std::function<void(const TarvioSettingsBackup&)> check;
    };
    const Case cases[] = {
        {"null optional parts are absent",
         [](json& d) {
             d["emojiSkinTone"] = nullptr;
             d["weather"] = nullptr;
         },
         [](const TarvioSettingsBackup& b) {
             EXPECT_FALSE(b.emojiSkinTone.has_value());
             EXPECT_FALSE(b.weather.has_value());
         }},
        {"unknown keys are ignored and lost on writing",
         [](json& d) { d["futureKey"] = json{{"x", 1}}; },
         [](const TarvioSettingsBackup& b) { EXPECT_FALSE(b.toJson().contains("futureKey")); }},
        {"another version is still a record", [](json& d) { d["formatVersion"] = 2; },
         [](const TarvioSettingsBackup& b) { EXPECT_EQ(b.formatVersion, 2); }},
        {"settings decode with their defaults and clamps",
         [](json& d) { d["settings"] = json{{"textScale", 5}, {"language", "fr"}}; },
         [](const TarvioSettingsBackup& b) {
             EXPECT_EQ(b.settings.language, QStringLiteral("fr"));
             EXPECT_EQ(b.settings.textScale, 1.3);
         }},
        {"the teleprompter's opacity may be absent",
         [](json& d) { d["parlo"] = json{{"script", "s"}, {"speed", 30}, {"fontSize", 30}, {"mirrored", true}}; },
         [](const TarvioSettingsBackup& b) { EXPECT_TRUE(b.parlo.has_value()); }},
        {"the quick-search selection may be absent", [](json& d) { d["quickSearch"] = json{{"customEngines", json::array()}}; },
         [](const TarvioSettingsBackup& b) { EXPECT_TRUE(b.quickSearch.has_value()); }},
    };
    for (const Case& c : cases) {
        json d = minimalDocument();
        c.edit(d);
        QString error;
        const auto b = TarvioSettingsBackup::parse(QByteArray::fromStdString(d.dump()), &error);
        ASSERT_TRUE(b.has_value()) << c.name << ": " << error.toStdString();
        c.check(*b);
    }
}

TEST(SettingsBackup, DocumentsThatDoNotDecode)
{
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        const char* path;
    };
    const Case cases[] = {
        {"no createdAt", [](json& d) { d.erase("createdAt"); }, "createdAt"},
        {"null createdAt", [](json& d) { d["createdAt"] = nullptr; }, "createdAt"},
        {"createdAt as text", [](json& d) { d["createdAt"] = "2001-01-01"; }, "createdAt"},
        {"null clips", [](json& d) { d["clips"] = nullptr; }, "clips"},
        {"settings not an object", [](json& d) { d["settings"] = json::array(); }, "settings"},
        {"settings member of another type", [](json& d) { d["settings"] = json{{"panelWidth", "wide"}}; }, "settings"},
        {"fractional version", [](json& d) { d["formatVersion"] = 1.5; }, "formatVersion"},
        {"a clip without an id", [](json& d) { d["clips"] = json::array({json{{"text", "x"}}}); }, "clips[0]"},
        {"weather as text", [](json& d) { d["weather"] = "Oslo"; }, "weather"},
        {"unknown temperature unit",
         [](json& d) { d["weather"] = json{{"cityOverride", ""}, {"temperatureUnit", "kelvin"}}; },
         "weather.temperatureUnit"},
        {"a to-do dated by text",
         [](json& d) {
             d["todos"] = json{{"tasks", json::array({json{{"id", "aa0e8400-e29b-41d4-a716-446655440000"},
                                                           {"title", "t"}, {"completed", false},
                                                           {"createdAt", "today"}}})},
                               {"deleted", json::array()}};
         },
         "todos.tasks[0].createdAt"},
        {"bad base64 bookmark",
         [](json& d) {
             d["pinnedApplications"] =
                 json::array({json{{"id", "aa0e8400-e29b-41d4-a716-446655440000"}, {"path", "/x"}, {"bookmark", "@@"}}});
         },
         "pinnedApplications[0].bookmark"},
        {"skin tone as text", [](json& d) { d["emojiSkinTone"] = "3"; }, "emojiSkinTone"},
        {"translation missing a member", [](json& d) { d["translation"] = json{{"source", "en"}}; },
         "translation.target"},
    };
    for (const Case& c : cases) {
        json d = minimalDocument();
        c.edit(d);
        QString error;
        EXPECT_FALSE(TarvioSettingsBackup::parse(QByteArray::fromStdString(d.dump()), &error).has_value()) << c.name;
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.path))) << c.name << ": " << error.toStdString();
    }
    EXPECT_FALSE(TarvioSettingsBackup::parse("not json").has_value());
    EXPECT_FALSE(TarvioSettingsBackup::parse("[]").has_value());
}

// The import, on real stores in a temporary folder: a backup that any check
// refuses leaves the model, the teleprompter and the to-dos as they were.
class SettingsBackupImportTest : public ::testing::Test {
protected:
    test::TempFolder temp;
    MemoryDefaults defaults;
    FakeClock clock;
    FakeIslandContext island;
    ParloStore parlo{defaults, clock, temp.path() + "/Tarvio"};
    LocalTodoStore todos{defaults, clock};
    ClipboardSavedListStore lists{temp.path() + "/Tarvio/clipboard-lists.json", clock};
    HomeWeather weather{clock, defaults, nullptr, nullptr};
    QuickSearchStore quickSearch{defaults};
    AppLauncherStore launcher{defaults, {island, {}, {}, {}}};
    TranslateWorkbench translation{clock, defaults, "en", 0.55, {}};
    std::optional<TarvioSettings> restoredSettings;
    std::optional<QList<Clip>> restoredClips;
    std::optional<QList<QuickNote>> restoredNotes;
    std::optional<QString> restoredLanguage;
    LocalTodoArchive todosBefore;
    TranslationPreferences translationBefore;

    void SetUp() override
    {
        parlo.restore({"old script", 40, 20, false, 1});
        ASSERT_TRUE(todos.add("kept task"));
        todosBefore = todos.archive();
        translationBefore = translation.preferences();
    }

    SettingsBackupStores stores()
    {
        return {&parlo, &lists, &todos, &weather, &quickSearch, &launcher, &translation, &defaults};
    }

    SettingsBackupImport importer()
    {
        SettingsBackupImport i;
        i.restoreContent = [this](const TarvioSettings& settings, QList<Clip> clips, QList<ShelfItem>,
                                  QList<QuickNote> notes) {
            restoredSettings = settings;
            restoredLanguage = settings.language;
            restoredNotes = notes;
            restoredClips = clips;
        };
        i.stores = stores();
        i.alertSoundsFolder = temp.path() + "/Tarvio/AlertSounds";
        i.dataFolder = temp.path() + "/Tarvio";
        return i;
    }

    static json task(const char* id, const char* title)
    {
        return json{{"id", id}, {"title", title}, {"completed", false}, {"createdAt", 5.0}};
    }

    static json goodDocument()
    {
        json d = minimalDocument();
        d["settings"] = json{{"language", "de"}};
        d["notes"] = json::array({json{{"id", "7C9E6679-7425-40DE-944B-E07FC1F90AE7"}, {"text", "first"}, {"createdAt", 1.0}},
                                  json{{"id", "8C9E6679-7425-40DE-944B-E07FC1F90AE7"}, {"text", "in the trash"},
                                       {"createdAt", 2.0}, {"deletedAt", 3.0}}});
        d["parlo"] = json{{"script", "new script"}, {"speed", 60}, {"fontSize", 24}, {"mirrored", true}};
        d["todos"] = json{{"tasks", json::array({task("aa0e8400-e29b-41d4-a716-446655440001", "restored task")})},
                          {"deleted", json::array({task("aa0e8400-e29b-41d4-a716-446655440002", "gone task")})}};
        d["clipboardLists"] = json::array();
        d["emojiSkinTone"] = 4;
        return d;
    }

    SettingsBackupImport::Outcome run(const json& d) { return importer().importFile(QByteArray::fromStdString(d.dump())); }
};

TEST_F(SettingsBackupImportTest, AGoodBackupReplacesNotesTasksAndTheScript)
{
    const auto outcome = run(goodDocument());
    EXPECT_TRUE(outcome.imported);
    EXPECT_EQ(outcome.message, "Backup imported.");
    ASSERT_TRUE(restoredNotes.has_value());
    ASSERT_EQ(restoredNotes->size(), 2);
    EXPECT_EQ(restoredNotes->at(1).text, "in the trash");
    EXPECT_TRUE(restoredNotes->at(1).deletedAt.has_value());
    EXPECT_EQ(restoredLanguage, "de");
    EXPECT_EQ(parlo.preferences(), (ParloPreferences{"new script", 60, 24, true, 1}));
    EXPECT_EQ(temp.read("Tarvio/parlo.txt"), "new script");
    ASSERT_EQ(todos.archive().tasks.size(), 1);
    EXPECT_EQ(todos.archive().tasks[0].title, "restored task");
    EXPECT_EQ(todos.archive().deleted[0].title, "gone task");
    EXPECT_EQ(defaults.integerValue(SettingsBackupImport::skinToneKey), 4);

    // Parts the backup leaves out keep their stores as they are.
    json d = minimalDocument();
    d["notes"] = json::array();
    ASSERT_TRUE(run(d).imported);
    EXPECT_EQ(parlo.script(), "new script");
    EXPECT_EQ(todos.archive().tasks[0].title, "restored task");
}

TEST_F(SettingsBackupImportTest, ABadBackupChangesNothing)
{
    const QString longText(100'001, QChar('x'));
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        const char* message;
    };
    const Case cases[] = {
        {"another version", [](json& d) { d["formatVersion"] = 2; }, "This backup version is not supported."},
        {"two notes with one id", [](json& d) { d["notes"][1]["id"] = d["notes"][0]["id"]; },
         "The notes could not be restored."},
        {"a note over the length limit", [&](json& d) { d["notes"][0]["text"] = longText.toStdString(); },
         "The notes could not be restored."},
        {"rich text that does not read back as the note",
         [](json& d) { d["notes"][0]["richText"] = "e1xydGYxIG90aGVyfQ=="; }, "The notes could not be restored."},
        {"an editor document of other text",
         [](json& d) { d["notes"][0]["editorDocument"] = json{{"json", "e30="}, {"text", "other"}}; },
         "The notes could not be restored."},
        {"a task without a title", [](json& d) { d["todos"]["tasks"][0]["title"] = " \n"; },
         "The tasks could not be saved."},
        {"a task in both lists",
         [](json& d) { d["todos"]["deleted"][0]["id"] = d["todos"]["tasks"][0]["id"]; }, "The tasks could not be saved."},
        {"a task with a control character", [](json& d) { d["todos"]["tasks"][0]["title"] = "a\x01" "b"; },
         "The tasks could not be saved."},
        {"a skin tone past 5", [](json& d) { d["emojiSkinTone"] = 6; }, "This backup version is not supported."},
        {"a negative skin tone", [](json& d) { d["emojiSkinTone"] = -1; }, "This backup version is not supported."},
        {"a speed past the limit", [](json& d) { d["parlo"]["speed"] = 500; }, "The Parlo script could not be restored."},
        {"a script with a NUL", [](json& d) { d["parlo"]["script"] = std::string("a\0b", 3); },
         "The Parlo script could not be restored."},
        {"an opacity of zero", [](json& d) { d["parlo"]["opacity"] = 0; }, "The Parlo script could not be restored."},
        {"a pinned app that is no desktop entry",
         [](json& d) {
             d["pinnedApplications"] = json::array({json{{"id", "CC0E8400-E29B-41D4-A716-446655440000"},
                                                         {"path", "/usr/bin/sh"}}});
         },
         "The pinned apps could not be restored."},
        {"a translation into auto", [](json& d) { d["translation"] = json{{"source", "en"}, {"target", "auto"}}; },
         "This backup version is not supported."},
        {"an unknown translation language",
         [](json& d) { d["translation"] = json{{"source", "xx-nowhere"}, {"target", "de"}}; },
         "This backup version is not supported."},
        // Checked before anything is written: the script stays the old one.
        {"a saved list without a name",
         [](json& d) {
             d["clipboardLists"] = json::array(
                 {json{{"id", "aa0e8400-e29b-41d4-a716-446655440009"}, {"name", "   "}, {"items", json::array()}}});
         },
         "Saved clipboard lists could not be restored."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json d = goodDocument();
        c.edit(d);
        const auto outcome = run(d);
        EXPECT_FALSE(outcome.imported);
        EXPECT_EQ(outcome.message, QString::fromLatin1(c.message));
        EXPECT_TRUE(outcome.translatable);
        EXPECT_FALSE(restoredNotes.has_value());
        EXPECT_EQ(parlo.preferences(), (ParloPreferences{"old script", 40, 20, false, 1}));
        EXPECT_EQ(temp.read("Tarvio/parlo.txt"), "old script");
        EXPECT_EQ(todos.archive(), todosBefore);
        EXPECT_FALSE(defaults.value(SettingsBackupImport::skinToneKey).has_value());
        EXPECT_TRUE(outcome.applied.isEmpty());
        EXPECT_TRUE(launcher.applications().isEmpty());
        EXPECT_EQ(translation.preferences(), translationBefore);
    }

    // Text that is no JSON, or nests past any backup (which would exhaust
    // the stack), gets one translated message, not the parser's words.
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    for (const QByteArray& bytes : {QByteArray("{\"formatVersion\": 1,"), deep}) {
        const auto garbled = importer().importFile(bytes);
        EXPECT_FALSE(garbled.imported);
        EXPECT_TRUE(garbled.translatable);
        EXPECT_EQ(garbled.message, QStringLiteral("This file is not a readable backup."));
    }
    const QByteArray deepInside = "{\"formatVersion\": 1, \"parlo\": " + deep + "}";
    EXPECT_FALSE(importer().importFile(deepInside).imported);
    EXPECT_FALSE(restoredNotes.has_value());
}

// Past the checks a write can still fail: the lists' file cannot be
// replaced. The script written before stays, the status names it, and
// nothing after it is written.
TEST_F(SettingsBackupImportTest, AFailedWriteNamesThePartsAlreadyWritten)
{
    ASSERT_TRUE(QDir().mkpath(temp.path() + "/Tarvio/clipboard-lists.json/in-the-way"));
    json d = goodDocument();
    d["clipboardLists"] = json::array({json{{"id", "aa0e8400-e29b-41d4-a716-446655440009"}, {"name", "L"},
                                            {"items", json::array()}}});
    const auto outcome = run(d);
    EXPECT_FALSE(outcome.imported);
    EXPECT_EQ(outcome.message, "Saved clipboard lists could not be restored.");
    EXPECT_EQ(outcome.applied, QStringList{"Parlo script"});
    EXPECT_EQ(parlo.script(), "new script");
    EXPECT_FALSE(restoredNotes.has_value());
    EXPECT_EQ(todos.archive(), todosBefore);
}

TEST_F(SettingsBackupImportTest, TheOtherStoresTakeTheirParts)
{
    json d = goodDocument();
    d["weather"] = json{{"cityOverride", "Oslo"}, {"temperatureUnit", "fahrenheit"}};
    d["quickSearch"] = json{{"customEngines", json::array({json{{"id", "E1"}, {"name", "Docs"},
                                                                {"template", "https://docs.example/?q=%@"},
                                                                {"shortcut", "d"}}})},
                            {"selectedEngineID", "E1"}};
    d["pinnedApplications"] = json::array(
        {json{{"id", "cc0e8400-e29b-41d4-a716-446655440000"}, {"path", "/usr/share/applications/x.desktop"}}});
    // "auto" is a source, never a target.
    d["translation"] = json{{"source", "auto"}, {"target", "de"}};
    d["calendar"] = json{{"systemSourceEnabled", false}, {"excludedCalendarIDs", json::array({"a"})}};
    ASSERT_TRUE(run(d).imported);
    EXPECT_EQ(weather.cityOverride(), "Oslo");
    EXPECT_EQ(weather.temperatureUnit(), weather::TemperatureUnit::fahrenheit);
    ASSERT_EQ(quickSearch.customEngines().size(), 1);
    EXPECT_EQ(quickSearch.customEngines()[0].name, "Docs");
    EXPECT_EQ(quickSearch.selectedEngineID(), "E1");
    ASSERT_EQ(launcher.applications().size(), 1);
    EXPECT_EQ(launcher.applications()[0].path, "/usr/share/applications/x.desktop");
    EXPECT_EQ(translation.preferences(), (TranslationPreferences{"auto", "de"}));
}

// Settings that name files: a path outside the application's folders never
// comes in with a backup.
TEST_F(SettingsBackupImportTest, ImportedFilePathsStayInsideTheApplicationsFolder)
{
    const QString sounds = temp.path() + "/Tarvio/AlertSounds/";
    const QString timers = rawValue(AlertSoundCategory::timers);
    struct Case {
        const char* name;
        QString sound;
        QString image;
        QString expectedSound;
        QString expectedImage;
    };
    const QString defaultTimer = defaultChoice(AlertSoundCategory::timers);
    const Case cases[] = {
        {"inside", "custom:" + sounds + "A.aiff", temp.path() + "/Tarvio/Characters/c.png", "custom:" + sounds + "A.aiff",
         temp.path() + "/Tarvio/Characters/c.png"},
        {"elsewhere", "custom:/etc/passwd", "/etc/passwd", defaultTimer, ""},
        {"climbing out", "custom:" + sounds + "../../../x.aiff", temp.path() + "/Tarvio/../x.png", defaultTimer, ""},
        {"relative", "custom:AlertSounds/A.aiff", "Characters/c.png", defaultTimer, ""},
        {"a folder of the same prefix", "custom:" + temp.path() + "/Tarvio/AlertSoundsX/a.aiff",
         temp.path() + "/TarvioX/c.png", defaultTimer, ""},
        {"a system sound stays", "Glass", "", "Glass", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json d = goodDocument();
        d["settings"]["alertSounds"] = json{{timers.toStdString(), c.sound.toStdString()}};
        d["settings"]["pomodoroCustomImagePath"] = c.image.toStdString();
        restoredSettings.reset();
        ASSERT_TRUE(run(d).imported);
        ASSERT_TRUE(restoredSettings.has_value());
        EXPECT_EQ(restoredSettings->alertSounds.at(timers), c.expectedSound);
        EXPECT_EQ(restoredSettings->pomodoroCustomImagePath, c.expectedImage);
    }
}

TEST_F(SettingsBackupImportTest, FilesThatAreNoBackup)
{
    // Over the cap: refused from its size, never read (the file is sparse).
    const QString big = temp.file("big.json");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(SettingsBackupImport::maximumFileBytes + 1));
    }
    auto outcome = importer().importPath(big);
    EXPECT_FALSE(outcome.imported);
    EXPECT_EQ(outcome.message, "This file is too large for a backup.");
    EXPECT_FALSE(importer().importPath(temp.file("missing.json")).imported);

    // A date written as text is a decoding error, shown as it comes.
    json d = goodDocument();
    d["createdAt"] = "2026-12-14T01:26:37Z";
    outcome = run(d);
    EXPECT_FALSE(outcome.imported);
    EXPECT_FALSE(outcome.translatable);
    EXPECT_TRUE(outcome.message.startsWith("createdAt")) << outcome.message.toStdString();
    EXPECT_FALSE(restoredNotes.has_value());
}

// Through the real stores and a file: what was exported comes back.
TEST_F(SettingsBackupImportTest, ExportThenImportRestoresEveryPart)
{
    parlo.restore({"exported script", 50, 22, true, 0.7});
    weather.setCityOverride("Lisbon");
    ASSERT_TRUE(quickSearch.add("Docs", "https://docs.example/?q=%@", "d"));
    ASSERT_TRUE(translation.restore({"fr", "ja"}));
    ASSERT_TRUE(launcher.restore({PinnedApplication{QUuid::createUuid(), "/usr/share/applications/a.desktop", {}, {}}}));
    defaults.setInteger(SettingsBackupImport::skinToneKey, 9);

    TarvioSettings settings;
    settings.language = "fr";
    Clip clip;
    clip.id = QUuid::createUuid();
    clip.text = "copied";
    clip.createdAt = kReference.addSecs(100);
    SettingsBackupExport exporter;
    exporter.settings = [&] { return settings; };
    exporter.content = [&] { return StoredData{{clip}, {}, {}}; };
    exporter.stores = stores();

    // 23:30 UTC is already the next day east of UTC: the name keeps UTC's.
    const QDateTime now(QDate(2026, 12, 14), QTime(23, 30), QTimeZone::utc());
    EXPECT_EQ(SettingsBackupExport::proposedName(now.toTimeZone(QTimeZone(3600 * 2))), "Tarvio Backup 2026-12-14.json");

    const QString path = temp.file("backup.json");
    ASSERT_EQ(exporter.write(path, now), std::nullopt);
    EXPECT_EQ(test::modeOf(path), 0600);
    const json written = json::parse(temp.read("backup.json").toStdString());
    EXPECT_EQ(keysOf(written).size(), 15);
    EXPECT_EQ(keysOf(written), [&] {
        QStringList k = keysOf(written);
        k.sort();
        return k;
    }());
    EXPECT_EQ(written["formatVersion"], 1);
    EXPECT_DOUBLE_EQ(written["createdAt"].get<double>(), storedform::secondsSince2001(now));
    EXPECT_EQ(written["emojiSkinTone"], 5); // clamped
    EXPECT_EQ(written["clipboardLists"], json::array());
    EXPECT_TRUE(temp.read("backup.json").contains("\n  \""));

    // A failed export leaves the file there whole.
    const QByteArray before = temp.read("backup.json");
    EXPECT_TRUE(exporter.write(path, QDateTime()).has_value());
    EXPECT_EQ(temp.read("backup.json"), before);

    // Everything changes, then the import brings it back.
    parlo.restore({"changed", 40, 20, false, 1});
    weather.setCityOverride("Elsewhere");
    quickSearch.restore({}, QString());
    ASSERT_TRUE(translation.restore({"en", "de"}));
    ASSERT_TRUE(launcher.restore({}));
    const auto outcome = importer().importPath(path);
    ASSERT_TRUE(outcome.imported) << outcome.message.toStdString();
    EXPECT_EQ(restoredLanguage, "fr");
    ASSERT_TRUE(restoredClips.has_value());
    EXPECT_EQ(*restoredClips, QList<Clip>{clip});
    EXPECT_EQ(parlo.preferences(), (ParloPreferences{"exported script", 50, 22, true, 0.7}));
    EXPECT_EQ(weather.cityOverride(), "Lisbon");
    ASSERT_EQ(quickSearch.customEngines().size(), 1);
    EXPECT_EQ(translation.preferences(), (TranslationPreferences{"fr", "ja"}));
    EXPECT_EQ(launcher.applications().size(), 1);
    EXPECT_EQ(defaults.integerValue(SettingsBackupImport::skinToneKey), 5);
}

} // namespace
} // namespace tarvio
