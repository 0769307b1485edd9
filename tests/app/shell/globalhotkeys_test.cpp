#include "app/shell/globalhotkeys.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakehotkeys.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class GlobalHotKeysTest : public testing::Test {
protected:
    GlobalHotKeysTest()
    {
        hotKeys.installHandler([this](std::uint32_t id) { pressed.push_back(id); });
    }
    FakeHotKeys keys;
    GlobalHotKeys hotKeys{keys};
    TarvioSettings settings;
    std::vector<std::uint32_t> pressed;
};

TEST_F(GlobalHotKeysTest, DefaultsRegisterEnabledNonSnapActions)
{
    EXPECT_TRUE(hotKeys.syncGlobal(settings).isEmpty());
    hotKeys.syncEmergencyQuit(settings);
    // openIsland Control-Option-Space is id 9; hideIsland Control-Option-Escape id 10.
    EXPECT_TRUE(keys.press(49, 6144));
    EXPECT_TRUE(keys.press(53, 6144));
    EXPECT_TRUE(keys.press(53, 6400));
    EXPECT_EQ(pressed, (std::vector<std::uint32_t>{9, 10, GlobalHotKeys::emergencyQuitId}));
    // Siri, Pomodoro, the Space keys (off by default) and window snapping
    // (keyboard snapping off) stay free for other applications.
    EXPECT_FALSE(keys.press(34, 6144));
    EXPECT_FALSE(keys.press(35, 6144));
    EXPECT_FALSE(keys.press(123, 6400));
    EXPECT_FALSE(keys.press(123, 4096));
    EXPECT_EQ(keys.registered.size(), 10u); // nine actions and the emergency quit
}

TEST_F(GlobalHotKeysTest, RegistersInCatalogueOrderWithTheirIds)
{
    hotKeys.syncGlobal(settings);
    EXPECT_EQ(keys.registrationOrder, (std::vector<std::uint32_t>{9, 10, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(GlobalHotKeysTest, SnapKeysFollowTheKeyboardSetting)
{
    settings.extra.windowSnapKeyboard = true;
    hotKeys.syncGlobal(settings);
    EXPECT_TRUE(keys.press(123, 6400));
    EXPECT_EQ(pressed.back(), 13u);
}

TEST_F(GlobalHotKeysTest, TakenCombinationIsListedUntilRebound)
{
    keys.taken.insert({40, 6144}); // palette's Control-Option-K
    EXPECT_EQ(hotKeys.syncGlobal(settings), QStringList{QStringLiteral("palette")});
    settings.globalShortcuts[QStringLiteral("palette")] = {40, 6400, true};
    EXPECT_TRUE(hotKeys.syncGlobal(settings).isEmpty());
}

TEST_F(GlobalHotKeysTest, RecordingWithdrawsEverythingAndKeepsFailures)
{
    keys.taken.insert({40, 6144});
    hotKeys.syncGlobal(settings);
    hotKeys.syncEmergencyQuit(settings);
    hotKeys.setRecording(true);
    hotKeys.syncEmergencyQuit(settings);
    EXPECT_EQ(hotKeys.syncGlobal(settings), QStringList{QStringLiteral("palette")});
    EXPECT_TRUE(keys.registered.empty());
    hotKeys.setRecording(false);
    hotKeys.syncEmergencyQuit(settings);
    hotKeys.syncGlobal(settings);
    EXPECT_TRUE(keys.press(53, 6400));
}

TEST_F(GlobalHotKeysTest, EmergencyQuitFollowsItsSetting)
{
    hotKeys.syncEmergencyQuit(settings);
    EXPECT_TRUE(hotKeys.emergencyRegistered());
    settings.emergencyQuitShortcut = false;
    hotKeys.syncEmergencyQuit(settings);
    EXPECT_FALSE(hotKeys.emergencyRegistered());
    EXPECT_FALSE(keys.press(53, 6400));
}

TEST_F(GlobalHotKeysTest, NothingBeforeTheHandlerAndNothingAfterRemoval)
{
    FakeHotKeys other;
    GlobalHotKeys early(other);
    early.syncGlobal(settings);
    EXPECT_TRUE(other.registered.empty());

    hotKeys.syncGlobal(settings);
    hotKeys.syncEmergencyQuit(settings);
    hotKeys.removeAll();
    EXPECT_TRUE(keys.registered.empty());
    EXPECT_FALSE(hotKeys.handlerInstalled());
}

TEST_F(GlobalHotKeysTest, UnchangedCombinationsAreNotGrabbedAgain)
{
    keys.taken.insert({40, 6144});
    hotKeys.syncGlobal(settings);
    hotKeys.syncEmergencyQuit(settings);
    const auto order = keys.registrationOrder.size();
    const int withdrawn = keys.unregisterCalls;
    // A slider drag: many settings changes, none of them to a shortcut.
    for (int i = 0; i < 20; ++i) {
        settings.panelWidth = 500 + i;
        EXPECT_EQ(hotKeys.syncGlobal(settings), QStringList{QStringLiteral("palette")});
        hotKeys.syncEmergencyQuit(settings);
    }
    EXPECT_EQ(keys.registrationOrder.size(), order);
    EXPECT_EQ(keys.unregisterCalls, withdrawn);

    settings.globalShortcuts[QStringLiteral("palette")] = {40, 6400, true};
    EXPECT_TRUE(hotKeys.syncGlobal(settings).isEmpty());
    EXPECT_GT(keys.registrationOrder.size(), order);
}

TEST(GlobalHotKeyIdsTest, RoundTrip)
{
    for (GlobalShortcutAction a : allGlobalShortcutActions()) {
        const auto id = GlobalHotKeys::idFor(a);
        EXPECT_NE(id, 0u);
        EXPECT_NE(id, GlobalHotKeys::emergencyQuitId);
        EXPECT_EQ(GlobalHotKeys::actionFor(id), a);
    }
    EXPECT_FALSE(GlobalHotKeys::actionFor(8));
    EXPECT_FALSE(GlobalHotKeys::actionFor(18));
}

// ---- What each key does ----

// An island that logs the calls the table makes of it.
class LoggingContext : public FakeIslandContext {
public:
    explicit LoggingContext(QStringList& log) : m_log(log) {}
    void toggleExpanded(std::optional<IslandTab> t) override
    {
        m_log << (t ? QStringLiteral("open ") + rawValue(*t) : QStringLiteral("toggle"));
        FakeIslandContext::toggleExpanded(t);
    }
    void showBanner(IslandBanner banner, bool forceCompact = false) override
    {
        m_log << QStringLiteral("banner ") + banner.title;
        FakeIslandContext::showBanner(std::move(banner), forceCompact);
    }

private:
    QStringList& m_log;
};

class HotKeyTableTest : public testing::Test {
protected:
    HotKeyTableTest()
    {
        addIslandHotKeys(table, context,
                         {.openPalette = [this] { log << QStringLiteral("palette"); },
                          .openSettings = [this] { log << QStringLiteral("settings"); },
                          .islandHidden = [this] { return hidden; },
                          .setIslandHidden =
                              [this](bool on) {
                                  hidden = on;
                                  log << (on ? QStringLiteral("hide") : QStringLiteral("show"));
                              },
                          .hideIsland = [this] { log << QStringLiteral("hide island"); }});
    }

    QStringList log;
    LoggingContext context{log};
    bool hidden = false;
    HotKeyTable table;
};

TEST_F(HotKeyTableTest, EachActionReachesItsCall)
{
    using A = GlobalShortcutAction;
    const struct {
        A action;
        QStringList calls; // empty: the island leaves the key to an area or to nothing
    } cases[] = {
        {A::openIsland, {QStringLiteral("show"), QStringLiteral("toggle")}},
        {A::hideIsland, {QStringLiteral("hide island")}},
        {A::palette, {QStringLiteral("palette")}},
        {A::clipboard, {QStringLiteral("open ") + rawValue(IslandTab::clipboard)}},
        {A::home, {QStringLiteral("open ") + rawValue(IslandTab::home)}},
        {A::media, {QStringLiteral("open ") + rawValue(IslandTab::music)}},
        {A::timer, {QStringLiteral("open ") + rawValue(IslandTab::focus)}},
        {A::notes, {QStringLiteral("open ") + rawValue(IslandTab::notes)}},
        {A::settings, {QStringLiteral("settings")}},
        {A::siri, {QStringLiteral("banner Siri")}},
        {A::pomodoro, {}},
        {A::snapLeft, {}},
        {A::snapFull, {}},
        {A::snapRight, {}},
        {A::previousSpace, {}},
        {A::nextSpace, {}},
    };
    ASSERT_EQ(std::size(cases), std::size_t(allGlobalShortcutActions().size())) << "an action has no case";
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.action).toStdString());
        log.clear();
        hidden = false;
        context.expanded = false;
        EXPECT_EQ(table.run(c.action), !c.calls.isEmpty());
        EXPECT_EQ(log, c.calls);
    }
}

TEST_F(HotKeyTableTest, AreaEntriesJoinAndLeaveTheTable)
{
    int pomodoros = 0;
    table.set(GlobalShortcutAction::pomodoro, [&] { ++pomodoros; });
    EXPECT_TRUE(table.run(GlobalShortcutAction::pomodoro));
    EXPECT_EQ(pomodoros, 1);
    EXPECT_TRUE(log.isEmpty()) << "an area's key reached the island";
    table.set(GlobalShortcutAction::pomodoro, {});
    EXPECT_FALSE(table.has(GlobalShortcutAction::pomodoro));
    EXPECT_FALSE(table.run(GlobalShortcutAction::pomodoro));
    EXPECT_EQ(pomodoros, 1);
}

TEST_F(HotKeyTableTest, OpenIslandKeysCloseWhatTheyOpened)
{
    const struct {
        const char* name;
        bool hidden;
        bool expanded;
        bool expandedAfter;
    } cases[] = {
        {"OpensTheClosedPanel", false, false, true},
        {"ClosesTheOpenPanel", false, true, false},
        {"RevealsAndOpensTheHiddenIsland", true, false, true},
        {"RevealsAHiddenOpenPanelAndKeepsItOpen", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hidden = c.hidden;
        context.expanded = c.expanded;
        table.run(GlobalShortcutAction::openIsland);
        EXPECT_FALSE(hidden);
        EXPECT_EQ(context.expanded, c.expandedAfter);
    }
}

TEST_F(HotKeyTableTest, SiriKeyWarnsThatThereIsNone)
{
    table.run(GlobalShortcutAction::siri);
    table.run(GlobalShortcutAction::siri);
    ASSERT_EQ(context.banners.size(), 2);
    const IslandBanner& banner = context.banners.front();
    EXPECT_TRUE(banner.isWarning);
    EXPECT_EQ(banner.detail, QStringLiteral("Siri is unavailable on this Mac."));
    EXPECT_EQ(banner.symbol, QStringLiteral("waveform"));
    EXPECT_FALSE(context.compact.front()) << "the banner was forced compact";
    EXPECT_NE(banner.id, context.banners.back().id) << "two presses made one banner";
}

TEST(HotKeyTableWithoutIsland, UnsetIslandCallsLeaveTheirKeysFree)
{
    FakeIslandContext context;
    HotKeyTable table;
    addIslandHotKeys(table, context, {});
    for (auto action : {GlobalShortcutAction::palette, GlobalShortcutAction::settings, GlobalShortcutAction::hideIsland,
                        GlobalShortcutAction::openIsland}) {
        SCOPED_TRACE(rawValue(action).toStdString());
        EXPECT_FALSE(table.run(action));
    }
    EXPECT_TRUE(table.run(GlobalShortcutAction::home)) << "the tabs need only the context";
}

} // namespace
