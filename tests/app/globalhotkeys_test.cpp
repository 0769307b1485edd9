#include "app/shell/globalhotkeys.h"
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

} // namespace
