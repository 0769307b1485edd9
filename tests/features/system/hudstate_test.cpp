#include "features/system/audio/hudstate.h"
#include "tests/island/state/modelrig.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class HudStateTest : public testing::Test {
protected:
    AppModel& start(OutputAudioState audio = {0.5, false}, double brightness = 0.5)
    {
        rig.output.setState(audio);
        rig.brightness.setLevel(brightness);
        return rig.start();
    }
    void openPanel() { rig.model->toggleExpanded(std::optional<IslandTab>(IslandTab::home)); }
    test::ModelRig rig;
};

struct KeyCase {
    const char* name;
    OutputAudioState before;
    int key;
    bool hudOn = true, locked = false, panelOpen = false;
    bool handled;
    OutputAudioState after;
    std::optional<double> shown;
};

class HudKeyTest : public HudStateTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(HudKeyTest, KeyChangesTheLevelAndShowsIt)
{
    const KeyCase& c = GetParam();
    AppModel& m = start(c.before);
    m.updateSettings([&](TarvioSettings& s) { s.showVolumeHUD = c.hudOn; });
    if (c.locked) {
        rig.lock.setLocked(true);
        rig.clock.advance(0.5);
    }
    if (c.panelOpen)
        openPanel();
    EXPECT_EQ(rig.system->hudState().handleSystemHUDKey(c.key), c.handled);
    EXPECT_EQ(rig.output.state(), c.after);
    EXPECT_EQ(rig.system->hudState().volumeHUD(), c.shown);
    if (c.handled) {
        EXPECT_DOUBLE_EQ(rig.system->hudState().outputVolume(), c.after.volume);
        EXPECT_EQ(rig.system->hudState().outputMuted(), c.after.muted);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HudKeyTest,
    testing::Values(KeyCase{"up_near_top_reaches_one", {0.97, false}, HudState::volumeUp, true, false, false, true,
                            {1.0, false}, 1.0},
                    KeyCase{"up_at_top_stays_one", {1.0, false}, HudState::volumeUp, true, false, false, true,
                            {1.0, false}, 1.0},
                    KeyCase{"down_to_zero_keeps_mute_state", {0.03, false}, HudState::volumeDown, true, false, false,
                            true, {0.0, false}, 0.0},
                    KeyCase{"up_while_muted_unmutes", {0.5, true}, HudState::volumeUp, true, false, false, true,
                            {0.5625, false}, 0.5625},
                    KeyCase{"mute_key_shows_zero", {0.5, false}, HudState::mute, true, false, false, true,
                            {0.5, true}, 0.0},
                    KeyCase{"display_off_leaves_key_to_system", {0.5, false}, HudState::volumeUp, false, false, false,
                            false, {0.5, false}, std::nullopt},
                    KeyCase{"locked_leaves_key_to_system", {0.5, false}, HudState::mute, true, true, false, false,
                            {0.5, false}, std::nullopt},
                    KeyCase{"panel_open_changes_without_display", {0.5, false}, HudState::volumeDown, true, false,
                            true, true, {0.4375, false}, std::nullopt},
                    KeyCase{"other_key_is_not_ours", {0.5, false}, 4, true, false, false, false, {0.5, false},
                            std::nullopt}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(HudStateTest, BrightnessKeys_StepFromTheKnownLevel_PassThroughWithoutBacklight)
{
    start();
    EXPECT_TRUE(rig.system->hudState().handleSystemHUDKey(HudState::brightnessUp));
    EXPECT_TRUE(rig.system->hudState().handleSystemHUDKey(HudState::brightnessUp)); // before the next sample
    EXPECT_DOUBLE_EQ(*rig.brightness.level(), 0.625);
    EXPECT_EQ(rig.system->hudState().brightnessHUD(), 0.625);

    test::ModelRig none;
    none.brightness.setLevel(std::nullopt);
    none.start();
    EXPECT_FALSE(none.system->hudState().handleSystemHUDKey(HudState::brightnessDown));
}

TEST_F(HudStateTest, Display_StaysWhileHovered_LeavesAfterTheLeaveDelay)
{
    start();
    rig.system->hudState().handleSystemHUDKey(HudState::volumeUp);
    rig.clock.advance(1.0);
    rig.system->hudState().hudPointerChanged(true);
    rig.clock.advance(10);
    ASSERT_TRUE(rig.system->hudState().volumeHUD());

    rig.system->hudState().hudPointerChanged(false);
    rig.clock.advance(0.5);
    rig.system->hudState().hudPointerChanged(true); // back within the leave delay
    rig.clock.advance(5);
    ASSERT_TRUE(rig.system->hudState().volumeHUD());

    rig.system->hudState().hudPointerChanged(false);
    rig.clock.advance(0.69);
    EXPECT_TRUE(rig.system->hudState().volumeHUD());
    rig.clock.advance(0.02);
    EXPECT_FALSE(rig.system->hudState().volumeHUD());
    EXPECT_FALSE(rig.system->hudState().hudHovered());
}

TEST_F(HudStateTest, PointerWithoutDisplay_IsNotHovering)
{
    start();
    rig.system->hudState().hudPointerChanged(true);
    EXPECT_FALSE(rig.system->hudState().hudHovered());
}

TEST_F(HudStateTest, BrightnessReplacesVolume_AndRestartsTheDisplayTime)
{
    start();
    rig.system->hudState().handleSystemHUDKey(HudState::volumeUp);
    rig.clock.advance(1.0);
    rig.system->hudState().showBrightnessHUD(0.3);
    EXPECT_FALSE(rig.system->hudState().volumeHUD());
    rig.clock.advance(1.6);
    EXPECT_EQ(rig.system->hudState().brightnessHUD(), 0.3);
    rig.clock.advance(0.2);
    EXPECT_FALSE(rig.system->hudState().brightnessHUD());
}

TEST_F(HudStateTest, SampledBrightness_ShowsQualifyingChangesAfterTheSettleDelay)
{
    start();
    ASSERT_EQ(rig.system->hudState().lastBrightness(), 0.5); // first sample, nothing shown
    EXPECT_FALSE(rig.system->hudState().brightnessHUD());

    rig.brightness.setLevel(0.504);
    rig.clock.advance(2.0);
    EXPECT_FALSE(rig.system->hudState().brightnessHUD());

    rig.brightness.setLevel(0.509); // 0.005 from the last sample, at the next tick
    rig.clock.advance(0.5);
    EXPECT_FALSE(rig.system->hudState().brightnessHUD());
    rig.clock.advance(0.35);
    ASSERT_TRUE(rig.system->hudState().brightnessHUD());
    EXPECT_DOUBLE_EQ(*rig.system->hudState().brightnessHUD(), 0.509);
}

TEST_F(HudStateTest, NewerSample_ReplacesAPendingDisplay)
{
    start();
    rig.brightness.setLevel(0.6);
    rig.clock.advance(0.5); // tick samples 0.6: display due at 0.85
    rig.clock.advance(0.1);
    rig.brightness.setLevel(0.7);
    rig.system->hudState().handleBrightnessSample(0.7); // due at 0.95
    rig.clock.advance(0.3);
    EXPECT_FALSE(rig.system->hudState().brightnessHUD());
    rig.clock.advance(0.05);
    EXPECT_EQ(rig.system->hudState().brightnessHUD(), 0.7);
}

TEST_F(HudStateTest, PowerConnected_KeepsBrightnessQuietForThreeSeconds)
{
    rig.power.setBattery(BatteryStatus{50, false, false, std::nullopt});
    AppModel& m = start();
    m.updateSettings([](TarvioSettings& s) { s.chargingAlerts = false; }); // no battery banner in the way
    rig.power.change(BatteryStatus{50, true, true, std::nullopt});
    rig.brightness.setLevel(0.8);
    rig.clock.advance(2.5);
    EXPECT_FALSE(rig.system->hudState().brightnessHUD());
    rig.brightness.setLevel(0.3);
    rig.clock.advance(1.0); // sampled after the quiet time
    EXPECT_EQ(rig.system->hudState().brightnessHUD(), 0.3);
}

TEST_F(HudStateTest, PreviewWithPanelOpen_ClosesIt_AndALaterPreviewReplacesTheFirst)
{
    AppModel& m = start();
    openPanel();
    ASSERT_TRUE(m.isExpanded());
    rig.system->hudState().previewVolumeHUD();
    EXPECT_FALSE(m.isExpanded());
    rig.clock.advance(0.2);
    rig.system->hudState().previewBrightnessHUD();
    rig.clock.advance(0.2);
    EXPECT_FALSE(rig.system->hudState().volumeHUD()); // the first preview was replaced
    EXPECT_EQ(rig.system->hudState().brightnessHUD(), 0.5);
}

TEST_F(HudStateTest, ToggleMute_ShowsNothingWithoutADisplay_UpdatesOneThatShows)
{
    start();
    rig.system->hudState().toggleMute();
    EXPECT_TRUE(rig.system->hudState().outputMuted());
    EXPECT_FALSE(rig.system->hudState().volumeHUD());

    rig.system->hudState().handleSystemHUDKey(HudState::volumeUp); // unmutes, shows
    rig.system->hudState().toggleMute();
    EXPECT_EQ(rig.system->hudState().volumeHUD(), 0.0);
}

TEST_F(HudStateTest, FailedWrite_LeavesThePublishedStateAlone)
{
    start({0.4, false});
    rig.output.setFailWrites(true);
    EXPECT_TRUE(rig.system->hudState().handleSystemHUDKey(HudState::volumeUp));
    rig.system->hudState().setVolume(0.9);
    EXPECT_DOUBLE_EQ(rig.system->hudState().outputVolume(), 0.4);
    EXPECT_FALSE(rig.system->hudState().volumeHUD());
}

} // namespace
