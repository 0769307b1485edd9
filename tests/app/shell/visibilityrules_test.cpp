#include "app/shell/screenchoice.h"
#include "app/shell/visibilityrules.h"
#include "platform/fake/fakescreens.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

using NW = WindowVisibilitySnapshot::NormalWindow;

ScreenInfo display(std::uint32_t id = 7, double w = 1920, double h = 1080)
{
    return FakeScreens::screen(id, w, h);
}

TEST(ScreenChoiceTest, NamedThenNotchedThenPrimary)
{
    auto a = display(1);
    auto b = display(2);
    auto c = display(3);
    c.safeAreaTop = 32;
    EXPECT_EQ(chooseScreen({a, b, c}, 2), 1u);
    EXPECT_EQ(chooseScreen({a, b, c}, 99), 2u); // not connected: the notched one
    EXPECT_EQ(chooseScreen({a, b}, 99), 0u);    // no notch: the primary
    EXPECT_EQ(chooseScreen({a, b}, 0), 0u);
    EXPECT_FALSE(chooseScreen({}, 1));
}

struct CoverCase {
    const char* name;
    std::vector<NW> windows;
    std::optional<std::int32_t> frontmost;
    bool covers;
};

class FullscreenCoverTest : public testing::TestWithParam<CoverCase> {};

TEST_P(FullscreenCoverTest, Covers)
{
    ScreenInfo d = display();
    d.safeAreaTop = 32;
    EXPECT_EQ(FullscreenPolicy::coversDisplay(GetParam().windows, d, 100, GetParam().frontmost), GetParam().covers);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FullscreenCoverTest,
    testing::Values(CoverCase{"exact", {{200, {0, 0, 1920, 1080}}}, std::nullopt, true},
                    CoverCase{"starts_below_notch_strip", {{200, {0, 34, 1920, 1046}}}, std::nullopt, true},
                    CoverCase{"starts_too_low", {{200, {0, 35, 1920, 1045}}}, std::nullopt, false},
                    CoverCase{"three_points_narrower", {{200, {0, 0, 1917, 1080}}}, std::nullopt, false},
                    CoverCase{"own_window", {{100, {0, 0, 1920, 1080}}}, std::nullopt, false},
                    CoverCase{"other_display", {{200, {1920, 0, 1920, 1080}}}, std::nullopt, false},
                    CoverCase{"first_candidate_not_fullscreen",
                              {{300, {10, 10, 800, 600}}, {200, {0, 0, 1920, 1080}}}, std::nullopt, false},
                    CoverCase{"frontmost_owns_fullscreen",
                              {{300, {10, 10, 800, 600}}, {200, {0, 0, 1920, 1080}}}, 200, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FullscreenPolicyTest, MediaApplications)
{
    EXPECT_TRUE(FullscreenPolicy::isMediaApplication(QStringLiteral("org.mozilla.firefox")));
    EXPECT_TRUE(FullscreenPolicy::isMediaApplication(QStringLiteral("Firefox.desktop")));
    EXPECT_TRUE(FullscreenPolicy::isMediaApplication(QStringLiteral("com.spotify.Client")));
    EXPECT_FALSE(FullscreenPolicy::isMediaApplication(QStringLiteral("org.gnome.TextEditor")));
    EXPECT_FALSE(FullscreenPolicy::isMediaApplication(QString()));
}

bool has(const std::vector<VisibilityAction>& actions, VisibilityAction::Kind kind)
{
    return std::any_of(actions.begin(), actions.end(), [&](const auto& a) { return a.kind == kind; });
}

class VisibilityRulesTest : public testing::Test {
protected:
    VisibilityRulesTest()
    {
        in.screens = {display()};
        in.geometry = NotchGeometry(in.screens[0]);
        in.ownPid = 100;
        in.snapshot = &snapshot;
        in.surfaceFrame = in.geometry.windowFrame({});
        in.pointer = {100, 100}; // far from the island
    }
    void fullscreenWindow(std::int32_t owner = 200)
    {
        snapshot.windows = {{owner, 0, 1.0, {0, 0, 1920, 1080}}};
    }
    ScreenPoint inNotch() const { return {960, 1075}; }

    WindowVisibilitySnapshot snapshot;
    VisibilityInput in;
    VisibilityRules rules;
};

TEST_F(VisibilityRulesTest, LockedScreenOrdersOutBeforeAnythingElse)
{
    in.island.screenIsLocked = true;
    const auto actions = rules.refresh(in);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].kind, VisibilityAction::OrderOut);
}

TEST_F(VisibilityRulesTest, FullscreenWindowCollapsesAndHides)
{
    fullscreenWindow();
    const auto actions = rules.refresh(in);
    EXPECT_TRUE(has(actions, VisibilityAction::RequestSample));
    EXPECT_TRUE(has(actions, VisibilityAction::Collapse));
    EXPECT_TRUE(rules.fullscreenHidden());
    // Nothing changes on the next check: no second collapse.
    EXPECT_FALSE(has(rules.refresh(in), VisibilityAction::Collapse));
}

TEST_F(VisibilityRulesTest, FullscreenOfOwnProcessOrSettingOffKeepsIsland)
{
    fullscreenWindow(100);
    EXPECT_FALSE(has(rules.refresh(in), VisibilityAction::Collapse));
    fullscreenWindow(200);
    in.hideInFullscreen = false;
    EXPECT_FALSE(has(rules.refresh(in), VisibilityAction::Collapse));
    EXPECT_FALSE(rules.fullscreenHidden());
}

TEST_F(VisibilityRulesTest, MediaModeHidesOnlyForMediaApplications)
{
    fullscreenWindow();
    in.fullscreenHideMode = QStringLiteral("Media application");
    in.frontmostIsMedia = false;
    rules.refresh(in);
    EXPECT_FALSE(rules.fullscreenHidden());
    in.frontmostIsMedia = true;
    rules.refresh(in);
    EXPECT_TRUE(rules.fullscreenHidden());
}

TEST_F(VisibilityRulesTest, PointerInNotchRevealsOverFullscreen)
{
    fullscreenWindow();
    rules.refresh(in);
    ASSERT_TRUE(rules.fullscreenHidden());

    // when the pointer reaches the top centre
    in.pointer = inNotch();
    const auto actions = rules.refresh(in);
    // then the island rises above the full-screen window and shows
    auto level = std::find_if(actions.begin(), actions.end(), [](auto& a) { return a.kind == VisibilityAction::SetLevel; });
    ASSERT_NE(level, actions.end());
    EXPECT_EQ(level->level, 1000);
    auto pointer = std::find_if(actions.begin(), actions.end(), [](auto& a) { return a.kind == VisibilityAction::PointerChanged; });
    ASSERT_NE(pointer, actions.end());
    EXPECT_TRUE(pointer->flag);
    EXPECT_TRUE(pointer->fromTopEdge);
    EXPECT_TRUE(has(actions, VisibilityAction::UpdatePanelFrame));
    EXPECT_FALSE(rules.fullscreenHidden());
}

TEST_F(VisibilityRulesTest, OpenPanelStaysShortlyAfterPointerLeaves)
{
    fullscreenWindow();
    in.pointer = inNotch();
    in.now = 10;
    rules.refresh(in);
    in.island.isExpanded = true;
    in.surfaceFrame = {560, 780, 800, 300};
    in.pointer = {100, 100};
    in.hoverCloseDelay = 0.9;
    in.now = 10.5;
    rules.refresh(in);
    EXPECT_FALSE(rules.fullscreenHidden());
    in.now = 11.0;
    EXPECT_TRUE(has(rules.refresh(in), VisibilityAction::Collapse));
}

TEST_F(VisibilityRulesTest, BannerShowsOverFullscreenWhenRevealIsOn)
{
    fullscreenWindow();
    in.island.banner = true;
    rules.refresh(in);
    EXPECT_FALSE(rules.fullscreenHidden());
    in.revealInFullscreen = false;
    rules.refresh(in);
    EXPECT_TRUE(rules.fullscreenHidden());
}

TEST_F(VisibilityRulesTest, MirroringHidesOnceAndShowsAgainWithoutAnimation)
{
    in.hideDuringScreenMirroring = true;
    auto mirror = display(8);
    mirror.mirrorsDisplay = 7;
    in.screens.push_back(mirror);
    EXPECT_TRUE(has(rules.refresh(in), VisibilityAction::Collapse));
    EXPECT_TRUE(rules.refresh(in).empty());

    in.screens.pop_back();
    const auto actions = rules.refresh(in);
    auto frame = std::find_if(actions.begin(), actions.end(), [](auto& a) { return a.kind == VisibilityAction::UpdatePanelFrame; });
    ASSERT_NE(frame, actions.end());
    EXPECT_FALSE(frame->flag);
}

TEST_F(VisibilityRulesTest, HideUntilHover)
{
    in.hideUntilHover = true;
    EXPECT_TRUE(has(rules.refresh(in), VisibilityAction::OrderOut));
    EXPECT_TRUE(rules.idleHidden());
    in.pointer = inNotch();
    EXPECT_TRUE(has(rules.refresh(in), VisibilityAction::UpdatePanelFrame));
    EXPECT_FALSE(rules.idleHidden());
    in.pointer = {100, 100};
    in.island.hasLiveActivity = true;
    rules.refresh(in);
    EXPECT_FALSE(rules.idleHidden());
}

TEST_F(VisibilityRulesTest, MenuOfAnotherProcessOverIslandOrdersOutWithoutCollapsing)
{
    in.hideWhenMenuOverlaps = true;
    in.island.isExpanded = true;
    in.surfaceFrame = {560, 780, 800, 300}; // server y 0..300
    snapshot.windows = {{100, 101, 1, {600, 10, 200, 300}}};
    EXPECT_FALSE(has(rules.refresh(in), VisibilityAction::OrderOut)); // our own menu
    snapshot.windows = {{200, 100, 1, {600, 10, 200, 300}}};
    EXPECT_FALSE(has(rules.refresh(in), VisibilityAction::OrderOut)); // not the menu layer
    snapshot.windows = {{200, 101, 1, {600, 10, 200, 300}}};
    const auto actions = rules.refresh(in);
    EXPECT_TRUE(has(actions, VisibilityAction::OrderOut));
    EXPECT_FALSE(has(actions, VisibilityAction::Collapse));
}

TEST_F(VisibilityRulesTest, CaptureExclusionOnlyOnChange)
{
    in.hideDuringScreenCapture = true;
    EXPECT_TRUE(has(rules.refresh(in), VisibilityAction::SetCaptureExcluded));
    EXPECT_FALSE(has(rules.refresh(in), VisibilityAction::SetCaptureExcluded));
}

TEST_F(VisibilityRulesTest, HoverHintOnlyOnNotchedAttachedScreen)
{
    in.pointer = inNotch();
    EXPECT_FALSE(has(rules.refresh(in), VisibilityAction::SetNotchApproach)); // no notch here
    in.geometry.hasNotch = true;
    const auto actions = rules.refresh(in);
    ASSERT_TRUE(has(actions, VisibilityAction::SetNotchApproach));
    in.island.notchApproach = true;
    in.pointer = {100, 100};
    auto leaving = rules.refresh(in);
    auto it = std::find_if(leaving.begin(), leaving.end(), [](auto& a) { return a.kind == VisibilityAction::SetNotchApproach; });
    ASSERT_NE(it, leaving.end());
    EXPECT_FALSE(it->flag);
}

} // namespace

// A warped pointer sends no events: the tick asks the server everywhere but
// at the closed pill on screen, whose own window sees the pointer come in.
TEST(PointerNeedsAskingTest, OnlyTheShownClosedPillTrustsTheEvents)
{
    const auto flags = [](auto set) {
        IslandFlags f;
        set(f);
        return f;
    };
    const IslandFlags rest;
    const struct {
        const char* name;
        IslandFlags island;
        bool shown, hidden, notch, hideUntilHover;
        bool asks;
    } cases[] = {
        {"resting pill", rest, true, false, false, false, false},
        {"pill with a live activity", flags([](IslandFlags& f) { f.hasLiveActivity = true; }), true, false, false, false, false},
        {"window ordered out", rest, false, false, false, false, true},
        {"hidden by a rule", rest, true, true, false, false, true},
        {"real notch", rest, true, false, true, false, true},
        {"hidden until hover", rest, true, false, false, true, true},
        {"panel open", flags([](IslandFlags& f) { f.isExpanded = true; }), true, false, false, false, true},
        {"panel closing", flags([](IslandFlags& f) { f.collapsingExpanded = true; }), true, false, false, false, true},
        {"banner", flags([](IslandFlags& f) { f.banner = true; }), true, false, false, false, true},
        {"level display", flags([](IslandFlags& f) { f.hud = true; }), true, false, false, false, true},
        {"activity preview", flags([](IslandFlags& f) { f.otherActivityHover = true; }), true, false, false, false, true},
        {"onboarding", flags([](IslandFlags& f) { f.onboardingOpen = true; }), true, false, false, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pointerNeedsAsking(c.island, c.shown, c.hidden, c.notch, c.hideUntilHover), c.asks) << c.name;
}
