#include "model/geometry/panelplacement.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

NotchGeometry plain(double w = 1512, double h = 982)
{
    ScreenInfo s;
    s.frame = {0, 0, w, h};
    return NotchGeometry(s);
}

NotchGeometry notched(double notchWidth)
{
    ScreenInfo s;
    s.frame = {0, 0, 1512, 982};
    s.safeAreaTop = 32;
    s.auxiliaryTopLeft = ScreenRect{0, 950, 756 - notchWidth / 2, 32};
    s.auxiliaryTopRight = ScreenRect{756 + notchWidth / 2, 950, 756 - notchWidth / 2, 32};
    return NotchGeometry(s);
}

PlacementState::Banner banner()
{
    PlacementState::Banner b;
    b.width = 360;
    b.heightBelowNotch = 40;
    return b;
}

struct RadiusCase {
    const char* name;
    std::function<void(PlacementState&)> edit;
    double radius;
};

class CornerRadiusTest : public testing::TestWithParam<RadiusCase> {};

TEST_P(CornerRadiusTest, FirstMatchingState)
{
    PlacementState s;
    GetParam().edit(s);
    EXPECT_EQ(placePanel(plain(), s, false, {}).cornerRadius, GetParam().radius);
}

INSTANTIATE_TEST_SUITE_P(
    States, CornerRadiusTest,
    testing::Values(RadiusCase{"closed_pill", [](auto&) {}, 12},
                    RadiusCase{"space_change_banner", [](auto& s) { s.banner = banner(); s.banner->isSpaceChange = true; }, 14.75},
                    RadiusCase{"space_change_while_open", [](auto& s) { s.banner = banner(); s.banner->isSpaceChange = true; s.isExpanded = true; }, 28},
                    RadiusCase{"caps_lock_banner", [](auto& s) { s.banner = banner(); s.banner->hasCapsLockState = true; }, 12},
                    RadiusCase{"open", [](auto& s) { s.isExpanded = true; }, 28},
                    RadiusCase{"other_banner", [](auto& s) { s.banner = banner(); }, 28},
                    RadiusCase{"media_preview", [](auto& s) { s.mediaHoverOpen = true; }, 27},
                    RadiusCase{"hud", [](auto& s) { s.volumeHUD = true; }, 26}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelPlacementTest, VolumeHudOverWideNotchIsAtLeast300)
{
    PlacementState s;
    s.volumeHUD = true;
    const auto p = placePanel(notched(200), s, false, {});
    EXPECT_EQ(p.surface.width, 300);
    EXPECT_EQ(p.surface.height, 32 + 37);
    EXPECT_EQ(p.surface.maxY(), 982);
    EXPECT_EQ(p.surface.midX(), 756);
}

TEST(PanelPlacementTest, FloatingKeyboardUnlockHangsTwelveBelowTop)
{
    PlacementState s;
    s.attached = false;
    s.keyboardUnlockOpen = true;
    s.compactActivityPreviewWidth = 300;
    s.extraMiniBadgeWidth = 40;
    const auto p = placePanel(plain(), s, false, {});
    EXPECT_EQ(p.surface.height, 164);
    EXPECT_EQ(p.surface.maxY(), 982 - 12);
    EXPECT_EQ(p.surface.x, 756 - 130); // badge strip extends to the right
    EXPECT_TRUE(p.allCornersRounded);
}

TEST(PanelPlacementTest, ClosedTimerKeepsPillLeftEdge)
{
    PlacementState s;
    s.hasLiveActivity = true;
    s.activeMiniActivity = MiniActivity::timer;
    s.compactActivitySurfaceWidth = 290;
    s.compactActivityPreviewWidth = 340;
    const auto p = placePanel(plain(), s, true, {});
    EXPECT_EQ(p.surface.x, 756 - 145);
    EXPECT_EQ(p.surface.width, 340);
    EXPECT_TRUE(p.justClosed);
    EXPECT_EQ(p.motionPhase, 1);
}

TEST(PanelPlacementTest, BannerHeightBelowNotchOrAbsolute)
{
    PlacementState s;
    s.banner = banner();
    EXPECT_EQ(placePanel(plain(), s, false, {}).surface.height, 70);
    s.banner->absoluteHeight = true;
    EXPECT_EQ(placePanel(plain(), s, false, {}).surface.height, 40);
    s.attached = false;
    s.banner->absoluteHeight = false;
    const auto floating = placePanel(plain(), s, false, {});
    EXPECT_EQ(floating.surface.height, 52);
    EXPECT_EQ(floating.surface.maxY(), 970);
}

TEST(PanelPlacementTest, ExtraBadgesWidenThePill)
{
    PlacementState s;
    s.hasExtraMiniActivities = true;
    s.extraMiniBadgeWidth = 50;
    const auto p = placePanel(plain(), s, false, {});
    EXPECT_EQ(p.surface.x, 756 - 85);
    EXPECT_EQ(p.surface.width, 220);
}

struct PhaseCase {
    const char* name;
    std::function<void(PlacementState&)> edit;
    bool wasExpanded;
    double currentHeight;
    int phase;
};

class MotionPhaseTest : public testing::TestWithParam<PhaseCase> {};

TEST_P(MotionPhaseTest, Phase)
{
    PlacementState s;
    GetParam().edit(s);
    const auto p = placePanel(plain(), s, GetParam().wasExpanded, {0, 0, 170, GetParam().currentHeight});
    EXPECT_EQ(p.motionPhase, GetParam().phase);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, MotionPhaseTest,
    testing::Values(PhaseCase{"opening", [](auto& s) { s.isExpanded = true; }, false, 30, 0},
                    PhaseCase{"closing", [](auto&) {}, true, 300, 1},
                    PhaseCase{"open_resizes", [](auto& s) { s.isExpanded = true; }, true, 300, 5},
                    PhaseCase{"onboarding_from_pill", [](auto& s) { s.onboardingOpen = true; }, false, 30, 0},
                    PhaseCase{"onboarding_resizes", [](auto& s) { s.onboardingOpen = true; }, false, 300, 4},
                    PhaseCase{"idle_pill", [](auto&) {}, false, 30, 2},
                    PhaseCase{"banner_grows", [](auto& s) { s.banner = banner(); }, false, 30, 4},
                    PhaseCase{"activity_same_height", [](auto& s) { s.hasLiveActivity = true; }, false, 30, 2},
                    PhaseCase{"hud_over_idle_pill", [](auto& s) { s.volumeHUD = true; }, false, 30, 4},
                    PhaseCase{"activity_back_from_preview", [](auto& s) { s.hasLiveActivity = true; }, false, 200, 4},
                    // The reference is the pill at rest: approaching and the
                    // floating offset do not make the closed pill taller.
                    PhaseCase{"floating_activity_offset", [](auto& s) { s.hasLiveActivity = true; s.attached = false; s.sizing.verticalOffset = 20; s.notchApproach = true; }, false, 34, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
