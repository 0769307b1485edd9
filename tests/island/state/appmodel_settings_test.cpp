#include "features/clipboard/clipboardhistory.h"
#include <nlohmann/json.hpp>
#include "features/media/mediastate.h"
#include "island/state/appmodel.h"
#include "tests/island/state/modelrig.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/jsonfiledefaults.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <limits>
#include <string>
#include <vector>

using namespace tarvio;
using nlohmann::json;

namespace {

const QString kSettings = QStringLiteral("tarvio.settings");
const QString kUnreadable = QStringLiteral("tarvio.settings.unreadable");

QByteArray bytes(const json& j) { return QByteArray::fromStdString(j.dump()); }

class AppModelSettings : public testing::Test {
protected:
    AppModelSettings() : model(domains, clock, folder.paths())
    {
        model.onSettingsChange = [this] { events.push_back("onSettingsChange"); };
        model.onLayoutChange = [this] { events.push_back("onLayoutChange"); };
    }

    MemoryDefaults& standard() { return domains.memoryStandard(); }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// A started model with 100 clips (the oldest 8 days old) and music from a
// known player. What the owners do on a settings write is logged in order:
// the clip list, the content file as the settings callback finds it, the
// Now Playing service and lyrics lookups, the media state's notices and the
// callbacks.
struct SettingsOrderRig {
    explicit SettingsOrderRig(bool pausedMusic)
    {
        AppModel& m = rig.start();
        QList<Clip> clips;
        for (int i = 0; i < 100; ++i) {
            Clip c;
            c.id = QUuid::createUuid();
            c.text = QString::number(i);
            c.createdAt = rig.clock.now().addDays(i == 99 ? -8 : 0);
            clips.append(c);
        }
        rig.clipboard().setClips(clips);
        MediaSnapshot music;
        music.bundleIdentifier = QStringLiteral("org.example.Player");
        music.title = QStringLiteral("Song");
        music.artist = QStringLiteral("Band");
        music.playing = !pausedMusic;
        rig.applyMedia(music);
        rig.log.clear();

        test::Log& log = rig.log;
        QObject::connect(&rig.clipboard(), &ClipboardHistory::clipsChanged, [&log] { log.push_back("clips"); });
        QObject::connect(&rig.mediaState(), &MediaState::mediaChanged, [&log] { log.push_back("media"); });
        QObject::connect(&rig.mediaState(), &MediaState::lyricsChanged, [&log] { log.push_back("lyrics"); });
        m.onSettingsChange = [this, &log] {
            if (QFile::exists(rig.folder.paths().contentFile()))
                log.push_back("saved");
            log.push_back("onSettingsChange");
        };
        m.onLayoutChange = [&log] { log.push_back("onLayoutChange"); };
    }
    test::ModelRig rig;
};

} // namespace

TEST(AppModelSettingsOrder, OwnersReactInTheirFixedOrder)
{
    const struct {
        const char* name;
        std::function<void(TarvioSettings&)> change;
        bool pausedMusic;
        Events expected;
        bool expiryPending;
    } cases[] = {
        {"NoWatchedField", [](TarvioSettings& s) { s.accent = "#FF0000"; }, false,
         {"onSettingsChange", "onLayoutChange"}, false},
        {"SameClipValues", [](TarvioSettings& s) { s.clipboardLimit = 80; s.clipboardRetentionDays = 0; }, false,
         {"onSettingsChange", "onLayoutChange"}, false},
        {"RetentionChanged", [](TarvioSettings& s) { s.clipboardRetentionDays = 7; }, false,
         {"clips", "saved", "onSettingsChange", "onLayoutChange"}, false},
        {"NaNLimitAlwaysCounts", [](TarvioSettings& s) { s.clipboardLimit = std::numeric_limits<double>::quiet_NaN(); }, false,
         {"clips", "saved", "onSettingsChange", "onLayoutChange"}, false},
        {"MediaOff", [](TarvioSettings& s) { s.mediaDetection = false; }, false,
         {"onSettingsChange", "media.stop", "media", "lyrics", "onLayoutChange", "onLayoutChange"}, false},
        {"LyricsOff", [](TarvioSettings& s) { s.syncedLyrics = false; }, false,
         {"onSettingsChange", "lyrics", "onLayoutChange"}, false},
        {"HidePausedWithPausedMusic", [](TarvioSettings& s) { s.hidePausedMedia = true; }, true,
         {"onSettingsChange", "onLayoutChange"}, true},
        {"HidePausedWithoutPausedMusic", [](TarvioSettings& s) { s.hidePausedMedia = true; }, false,
         {"onSettingsChange", "onLayoutChange"}, false},
        {"RestoreFlippingEverything",
         [](TarvioSettings& s) {
             s.hidePausedMedia = true;
             s.syncedLyrics = false;
             s.batteryAlerts = false;
             s.mediaDetection = false;
             s.clipboardLimit = 40;
         },
         true,
         {"clips", "saved", "onSettingsChange", "media.stop", "media", "lyrics", "onLayoutChange", "onLayoutChange"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsOrderRig order(c.pausedMusic);
        order.rig.model->updateSettings(c.change);
        EXPECT_EQ(order.rig.log, c.expected);
        EXPECT_EQ(order.rig.mediaState().pausedMediaExpiryPending(), c.expiryPending);
    }
}

TEST(AppModelSettingsOrder, TurningSwitchesBackOnUsesTheOnPaths)
{
    SettingsOrderRig order(false);
    AppModel& model = *order.rig.model;
    model.updateSettings([](TarvioSettings& s) {
        s.mediaDetection = false;
        s.syncedLyrics = false;
    });
    // the player reports again while detection is off
    MediaSnapshot music;
    music.bundleIdentifier = QStringLiteral("org.example.Player");
    music.title = QStringLiteral("Song");
    music.artist = QStringLiteral("Band");
    music.playing = true;
    order.rig.applyMedia(music);
    order.rig.log.clear();
    model.updateSettings([](TarvioSettings& s) {
        s.mediaDetection = true;
        s.syncedLyrics = true;
    });
    EXPECT_EQ(order.rig.log, (Events{"onSettingsChange", "media.start", "lyrics", "lyrics.fetch", "onLayoutChange"}));
}

TEST_F(AppModelSettings, UpdatePublishesBeforeCallbacksAndWorksWithoutHooks)
{
    AppModel bare(domains, clock, folder.paths());
    QSignalSpy spy(&bare, &AppModel::settingsChanged);
    bool sawNewValue = false;
    bare.onSettingsChange = [&] { sawNewValue = bare.settings().panelWidth == 700; };
    TarvioSettings replacement;
    replacement.panelWidth = 700;
    replacement.mediaDetection = false;
    bare.updateSettings(replacement);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(sawNewValue);
    EXPECT_EQ(bare.settings(), replacement);
}

TEST_F(AppModelSettings, WatchesSeeTheOldRecordUntilDropped)
{
    QList<double> seen;
    IslandContext::SettingsWatch kept = model.watchSettings([&](const TarvioSettings& old) {
        seen.append(old.panelWidth);
        EXPECT_EQ(model.settings().panelWidth, 700); // published before the watch runs
    });
    // A watch that drops itself while running is safe.
    IslandContext::SettingsWatch once;
    once = model.watchSettings([&](const TarvioSettings&) { once.reset(); });
    const double before = model.settings().panelWidth;
    model.updateSettings([](TarvioSettings& s) { s.panelWidth = 700; });
    EXPECT_FALSE(once);
    kept.reset();
    model.updateSettings([](TarvioSettings& s) { s.panelWidth = 720; });
    EXPECT_EQ(seen, QList<double>{before});
}

TEST_F(AppModelSettings, StoresTheWholeRecordAsCompactJsonData)
{
    model.updateSettings([](TarvioSettings& s) { s.panelWidth = 700; });
    const auto stored = standard().value(kSettings);
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->type(), DefaultsValue::Type::Data);
    const QByteArray data = *stored->toData();
    EXPECT_FALSE(data.contains('\n'));
    EXPECT_FALSE(data.contains(": "));
    const json j = json::parse(data.toStdString());
    EXPECT_EQ(j.size(), 139u);
    EXPECT_EQ(j.at("panelWidth"), 700.0);
    EXPECT_TRUE(j.at("panelWidth").is_number_float());
    EXPECT_TRUE(j.at("layoutRevision").is_number_integer());
    EXPECT_EQ(TarvioSettings::decoded(data), model.settings());
}

TEST_F(AppModelSettings, RecordThatCannotBeEncodedLeavesTheStoredOneInPlace)
{
    model.updateSettings([](TarvioSettings& s) { s.panelWidth = 700; });
    const auto before = standard().value(kSettings);
    events.clear();
    model.updateSettings([](TarvioSettings& s) { s.panelHeight = std::numeric_limits<double>::infinity(); });
    EXPECT_EQ(standard().value(kSettings), before);
    EXPECT_EQ(events, (Events{"onSettingsChange", "onLayoutChange"}));
    EXPECT_EQ(model.settings().panelHeight, std::numeric_limits<double>::infinity());
}

TEST(AppModelSettingsFile, DefaultsFileHoldsTheRecordAsData)
{
    test::TempFolder folder;
    JsonFileDefaultsDomains domains(folder.paths());
    FakeClock clock;
    AppModel model(domains, clock, folder.paths());
    model.updateSettings([](TarvioSettings& s) { s.accent = "#112233"; });
    domains.flush();

    QFile file(folder.paths().defaultsFile(QString::fromLatin1(kDefaultsDomain)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const json stored = json::parse(file.readAll().toStdString());
    const json& entry = stored.at("tarvio.settings");
    ASSERT_EQ(entry.size(), 1u);
    const QByteArray data = QByteArray::fromBase64(QByteArray::fromStdString(entry.at("data").get<std::string>()));
    const json record = json::parse(data.toStdString());
    EXPECT_EQ(record.size(), 139u);
    EXPECT_EQ(record.at("accent"), "#112233");
    EXPECT_EQ(data, QByteArray::fromStdString(record.dump()));
}

TEST_F(AppModelSettings, RestoredSettings)
{
    TarvioSettings emptyObject;
    emptyObject.dynamicHeight = false;
    TarvioSettings later;
    later.panelWidth = 999;

    const struct {
        const char* name;
        std::optional<DefaultsValue> stored;
        TarvioSettings expected;
        bool writtenBack;
    } cases[] = {
        {"NothingStored", std::nullopt, TarvioSettings(), false},
        {"EmptyObjectIsMigrated", DefaultsValue::data("{}"), emptyObject, true},
        {"CurrentRecordNotRewritten", DefaultsValue::data(*TarvioSettings().encoded()), TarvioSettings(), false},
        {"LaterRevisionNotRewritten",
         DefaultsValue::data(bytes([] {
             json j = TarvioSettings().toJson();
             j["layoutRevision"] = 20;
             j["tabCatalogVersion"] = 9;
             j["panelWidth"] = 999;
             return j;
         }())),
         later, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDefaults defaults;
        if (c.stored)
            defaults.setValue(kSettings, *c.stored);
        const int writes = defaults.writeCount();
        EXPECT_EQ(AppModel::restoredSettings(defaults), c.expected);
        EXPECT_EQ(defaults.writeCount() > writes, c.writtenBack);
        EXPECT_FALSE(defaults.contains(kUnreadable));
        if (c.writtenBack) {
            EXPECT_EQ(TarvioSettings::decoded(*defaults.dataValue(kSettings)), c.expected);
        }
    }
}

TEST_F(AppModelSettings, UnreadableRecordIsKeptBeforeTheFirstOverwrite)
{
    const struct {
        const char* name;
        DefaultsValue stored;
    } cases[] = {
        {"WrongMemberType", DefaultsValue::data(R"({"panelWidth": "wide", "accent": "#FFFFFF"})")},
        {"NotJson", DefaultsValue::data("{not json")},
        {"NotAnObject", DefaultsValue::data("[1,2,3]")},
        {"NotData", DefaultsValue::string(R"({"accent": "#FFFFFF"})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDefaultsDomains fresh;
        AppModel m(fresh, clock, folder.paths());
        auto& defaults = fresh.memoryStandard();
        defaults.setValue(kSettings, c.stored);

        m.loadSettings();
        EXPECT_EQ(m.settings(), TarvioSettings());
        EXPECT_EQ(defaults.value(kSettings), c.stored); // untouched until the next save
        EXPECT_EQ(defaults.value(kUnreadable), c.stored);
        // The next start meets the same record: the side copy is not written again.
        const int writes = defaults.writeCount();
        m.loadSettings();
        EXPECT_EQ(defaults.writeCount(), writes);

        m.updateSettings([](TarvioSettings& s) { s.greeting = false; });
        EXPECT_EQ(defaults.value(kUnreadable), c.stored);
        EXPECT_TRUE(TarvioSettings::decoded(*defaults.dataValue(kSettings)).has_value());
    }
}

TEST_F(AppModelSettings, StartUpFixesTheEarlierToolsTabName)
{
    json j = TarvioSettings().toJson();
    j["defaultTab"] = "Tools";
    j["hiddenTabs"] = {"Tools", "Stocks", "Tools"};
    standard().setData(kSettings, bytes(j));
    model.loadSettings();
    EXPECT_EQ(model.settings().defaultTab, "Calculator");
    EXPECT_EQ(model.settings().hiddenTabs, QStringList{"Stocks"});
    // Fixed in memory only; the next change stores it.
    EXPECT_EQ(TarvioSettings::decoded(*standard().dataValue(kSettings))->defaultTab, "Tools");
}

TEST_F(AppModelSettings, VisibleTabs)
{
    QStringList allButActivity;
    for (IslandTab t : allIslandTabs())
        if (t != IslandTab::activity)
            allButActivity.append(rawValue(t));
    QStringList allButActivityAndSettings = allButActivity;
    allButActivityAndSettings.removeAll("Settings");

    const struct {
        const char* name;
        std::function<void(TarvioSettings&)> change;
        QList<IslandTab> expected;
    } cases[] = {
        {"ActivityOffHidesItsTab", [](TarvioSettings& s) { s.hiddenTabs = {}; s.extra.activityEnabled = false; },
         [] {
             QList<IslandTab> l = visibleTabs({});
             l.removeAll(IslandTab::activity);
             return l;
         }()},
        {"OnlyActivityLeftAndOff", [&](TarvioSettings& s) { s.hiddenTabs = allButActivity; },
         {IslandTab::home}},
        {"OnlyActivityAndSettingsLeftAndOff", [&](TarvioSettings& s) { s.hiddenTabs = allButActivityAndSettings; },
         {IslandTab::home, IslandTab::settings}},
        {"OnlyActivityLeftAndOn",
         [&](TarvioSettings& s) {
             s.hiddenTabs = allButActivity;
             s.extra.activityEnabled = true;
         },
         {IslandTab::activity}},
        {"MinimalKeepsListedTabsInCatalogueOrder",
         [](TarvioSettings& s) {
             s.hiddenTabs = {};
             s.minimalInterface = true;
             s.minimalTabs = {"Notes", "Media"};
         },
         {IslandTab::music, IslandTab::notes}},
        {"MinimalWithNothingListed",
         [](TarvioSettings& s) {
             s.minimalInterface = true;
             s.minimalTabs = {};
         },
         {IslandTab::home}},
        {"MinimalNamingOnlyHiddenTabs",
         [](TarvioSettings& s) {
             s.minimalInterface = true;
             s.minimalTabs = {"Stocks"};
         },
         {IslandTab::home}},
        {"MinimalWhenOnlyActivityWasLeft",
         [&](TarvioSettings& s) {
             s.hiddenTabs = allButActivity;
             s.minimalInterface = true;
             s.minimalTabs = {"Activity"};
         },
         {IslandTab::home}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.updateSettings([&](TarvioSettings& s) {
            s = TarvioSettings();
            c.change(s);
        });
        EXPECT_EQ(model.visibleTabs(), c.expected);
    }
}

TEST(AppModelMigration, LegacyDomainCopy)
{
    MemoryDefaultsDomains domains;
    auto& earlier = domains.memorySuite(QString::fromLatin1(kEarlierDefaultsDomain));
    earlier.setData("kirvu.settings", "{}");
    earlier.setInteger("kirvu.focusTotal", 12);
    earlier.setString("ai.model", "old-model");
    earlier.setString("unrelated", "x");
    auto& current = domains.memoryStandard();
    current.setInteger("kirvu.focusTotal", 99);

    AppModel::migrateLegacyDefaults(domains, QStringLiteral("org.example.other"));
    EXPECT_FALSE(current.contains("tarvio.migratedDefaults"));
    EXPECT_FALSE(current.contains("kirvu.settings"));

    AppModel::migrateLegacyDefaults(domains);
    EXPECT_EQ(current.dataValue("kirvu.settings"), QByteArray("{}"));
    EXPECT_EQ(current.integerValue("kirvu.focusTotal"), 99); // the existing target wins
    EXPECT_EQ(current.stringValue("ai.model"), "old-model");
    EXPECT_FALSE(current.contains("unrelated"));
    EXPECT_EQ(current.boolValue("tarvio.migratedDefaults"), true);
    EXPECT_EQ(earlier.integerValue("kirvu.focusTotal"), 12); // sources stay

    // Once marked, later changes in the earlier domain are not copied.
    earlier.setString("ai.baseURL", "https://example.invalid");
    AppModel::migrateLegacyDefaults(domains);
    EXPECT_FALSE(current.contains("ai.baseURL"));
}

TEST(AppModelMigration, LegacyDomainUnavailableSetsNoMarker)
{
    MemoryDefaultsDomains domains;
    domains.setUnavailable(QString::fromLatin1(kEarlierDefaultsDomain));
    AppModel::migrateLegacyDefaults(domains);
    EXPECT_FALSE(domains.memoryStandard().contains("tarvio.migratedDefaults"));
}

TEST(AppModelMigration, BrandKeyCopy)
{
    MemoryDefaults d;
    d.setData("kirvu.settings", "{\"accent\":\"#000001\"}");
    d.setInteger("kirvu.focusStreak", 3);
    d.setBool("kirvu.microphone.restore", true);
    d.setData("tarvio.settings", "{\"accent\":\"#000002\"}");
    d.setString("kirvu.unlisted", "x");

    AppModel::migrateBrandKeys(d);
    EXPECT_EQ(d.dataValue("tarvio.settings"), QByteArray("{\"accent\":\"#000002\"}"));
    EXPECT_EQ(d.integerValue("tarvio.focusStreak"), 3);
    EXPECT_EQ(d.boolValue("tarvio.microphone.restore"), true);
    EXPECT_FALSE(d.contains("tarvio.unlisted"));
    EXPECT_TRUE(d.contains("kirvu.settings"));
    EXPECT_EQ(d.boolValue("tarvio.migratedStorageKeys"), true);

    d.setInteger("kirvu.focusToday", 5);
    AppModel::migrateBrandKeys(d);
    EXPECT_FALSE(d.contains("tarvio.focusToday"));
}

TEST(AppModelMigration, EarlierInstallationCarriesItsSettingsAcross)
{
    MemoryDefaultsDomains domains;
    json old = json::object();
    old["layoutRevision"] = 4;
    old["panelWidth"] = 856;
    old["accent"] = "#123456";
    domains.memorySuite(QString::fromLatin1(kEarlierDefaultsDomain)).setData("kirvu.settings", bytes(old));

    AppModel::migrateLegacyDefaults(domains);
    AppModel::migrateBrandKeys(domains.standard());
    const TarvioSettings s = AppModel::restoredSettings(domains.standard());
    EXPECT_EQ(s.accent, "#123456");
    EXPECT_EQ(s.panelWidth, 820);
    // Written back in the current layout.
    EXPECT_EQ(TarvioSettings::decoded(*domains.standard().dataValue("tarvio.settings")), s);
}
