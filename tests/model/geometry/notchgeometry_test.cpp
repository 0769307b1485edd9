#include "model/geometry/notchgeometry.h"
#include "model/tarviosettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tarvio;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

ScreenInfo plainScreen(double w = 1512, double h = 982)
{
    ScreenInfo s;
    s.frame = {0, 0, w, h};
    return s;
}

// A notch of 200 x 32 centred at x = 756 on a 1512-point screen.
ScreenInfo notchedScreen()
{
    ScreenInfo s = plainScreen();
    s.safeAreaTop = 32;
    s.auxiliaryTopLeft = ScreenRect{0, 950, 656, 32};
    s.auxiliaryTopRight = ScreenRect{856, 950, 656, 32};
    return s;
}

struct ScreenCase {
    const char* name;
    ScreenInfo screen;
    double width, height, centerX;
    bool hasNotch;
};

class NotchGeometryScreenTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(NotchGeometryScreenTest, ReadsNotchOrDefault)
{
    const auto& c = GetParam();
    const NotchGeometry g(c.screen);
    EXPECT_EQ(g.notchWidth, c.width);
    EXPECT_EQ(g.notchHeight, c.height);
    EXPECT_EQ(g.centerX, c.centerX);
    EXPECT_EQ(g.hasNotch, c.hasNotch);
    EXPECT_EQ(g.screenFrame, c.screen.frame);
}

ScreenInfo withoutInset()
{
    auto s = notchedScreen();
    s.safeAreaTop = 0;
    return s;
}
ScreenInfo withoutRightArea()
{
    auto s = notchedScreen();
    s.auxiliaryTopRight.reset();
    return s;
}
ScreenInfo touchingAreas()
{
    auto s = notchedScreen();
    s.auxiliaryTopRight = ScreenRect{656, 950, 856, 32};
    return s;
}
ScreenInfo offsetScreen()
{
    auto s = plainScreen(1920, 1080);
    s.frame.x = 1512;
    return s;
}

INSTANTIATE_TEST_SUITE_P(Screens, NotchGeometryScreenTest,
                         testing::Values(ScreenCase{"notched", notchedScreen(), 200, 32, 756, true},
                                         ScreenCase{"plain", plainScreen(), 170, 30, 756, false},
                                         ScreenCase{"no_inset", withoutInset(), 170, 30, 756, false},
                                         ScreenCase{"one_area_missing", withoutRightArea(), 170, 30, 756, false},
                                         ScreenCase{"areas_touch", touchingAreas(), 170, 30, 756, false},
                                         ScreenCase{"second_screen", offsetScreen(), 170, 30, 2472, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NotchGeometryTest, CanvasIsCentredOnNotchAndCappedByScreen)
{
    const NotchGeometry big(plainScreen(1920, 1080));
    EXPECT_EQ(big.canvasFrame(), (ScreenRect{960 - 760, 1080 - 760, 1520, 760}));
    const NotchGeometry small(plainScreen(1280, 700));
    EXPECT_EQ(small.canvasFrame(), (ScreenRect{0, 0, 1280, 700}));
}

struct FrameCase {
    const char* name;
    bool notched;
    NotchGeometry::FrameOptions options;
    ScreenRect expected;
};

NotchGeometry::FrameOptions closed(bool attached = true)
{
    NotchGeometry::FrameOptions o;
    o.attached = attached;
    return o;
}

// The settings reach the rectangles through IslandSizing::from, which keeps
// them within bounds.
FrameCase makeCase(const char* name, bool notched,
                   std::function<void(NotchGeometry::FrameOptions&, TarvioSettings&)> edit, ScreenRect expected)
{
    auto o = closed();
    TarvioSettings s;
    edit(o, s);
    o.sizing = IslandSizing::from(s);
    return {name, notched, o, expected};
}

IslandSizing sizing(double verticalOffset, double closedHeightAdjustment)
{
    TarvioSettings s;
    s.verticalOffset = verticalOffset;
    s.closedHeightAdjustment = closedHeightAdjustment;
    return IslandSizing::from(s);
}

class NotchGeometryFrameTest : public testing::TestWithParam<FrameCase> {};

TEST_P(NotchGeometryFrameTest, WindowFrame)
{
    const auto& c = GetParam();
    const NotchGeometry g(c.notched ? notchedScreen() : plainScreen());
    const ScreenRect r = g.windowFrame(c.options);
    EXPECT_DOUBLE_EQ(r.x, c.expected.x);
    EXPECT_DOUBLE_EQ(r.y, c.expected.y);
    EXPECT_DOUBLE_EQ(r.width, c.expected.width);
    EXPECT_DOUBLE_EQ(r.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, NotchGeometryFrameTest,
    testing::Values(
        makeCase("resting_pill_without_notch", false, [](auto&, auto&) {}, {671, 952, 170, 30}),
        makeCase("notch_covered_exactly_whatever_scale", true,
                 [](auto&, auto& s) {
                     s.idlePillScale = 0.7;
                     s.closedHeightAdjustment = -6;
                 },
                 {656, 950, 200, 32}),
        makeCase("notch_approach_grows", true, [](auto& o, auto&) { o.approaching = true; }, {644, 945, 224, 37}),
        makeCase("idle_scale_and_height_adjustment", false,
                 [](auto&, auto& s) {
                     s.idlePillScale = 1.4;
                     s.closedHeightAdjustment = 9;
                 },
                 {756 - 119, 982 - 48, 238, 48}),
        makeCase("nan_scale_counts_as_one", false, [](auto&, auto& s) { s.idlePillScale = nan; }, {671, 952, 170, 30}),
        makeCase("activity_widens_and_ignores_scale", false,
                 [](auto& o, auto& s) {
                     o.hasActivity = true;
                     s.idlePillScale = 0.7;
                 },
                 {611, 952, 290, 30}),
        makeCase("floating_offset_clamped_to_20", false,
                 [](auto& o, auto& s) {
                     o.attached = false;
                     s.verticalOffset = 50;
                 },
                 {671, 982 - 34 - 58, 170, 34}),
        makeCase("floating_nan_offset_is_zero", false,
                 [](auto& o, auto& s) {
                     o.attached = false;
                     s.verticalOffset = nan;
                 },
                 {671, 982 - 34 - 38, 170, 34}),
        makeCase("open_attached_capped_by_screen", false,
                 [](auto& o, auto& s) {
                     o.expanded = true;
                     s.panelWidth = 820;
                     o.contentHeight = 250;
                 },
                 {272.5, 982 - 286, 967, 286}),
        makeCase("open_taller_than_screen", false,
                 [](auto& o, auto&) {
                     o.expanded = true;
                     o.contentHeight = 5000;
                 },
                 {272.5, 16, 967, 966}),
        makeCase("open_floating_minimal_scale", false,
                 [](auto& o, auto& s) {
                     o.attached = false;
                     o.expanded = true;
                     s.panelWidth = 400;
                     s.minimalInterface = true;
                     s.minimalScale = 0.5;
                     o.contentHeight = 200;
                 },
                 {756 - 145, 982 - 164 - 38, 290, 164}),
        // The scale belongs to the minimal interface only.
        makeCase("open_floating_scale_without_minimal_interface", false,
                 [](auto& o, auto& s) {
                     o.attached = false;
                     o.expanded = true;
                     s.panelWidth = 400;
                     s.minimalScale = 0.5;
                     o.contentHeight = 200;
                 },
                 {756 - 200, 982 - 234 - 38, 400, 234})),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NotchGeometryTest, OpenPanelNeverNarrowerThanBaseOnTinyScreen)
{
    const NotchGeometry g(plainScreen(100, 200));
    auto o = closed();
    o.expanded = true;
    const ScreenRect r = g.windowFrame(o);
    EXPECT_EQ(r.width, 68); // screen width - 32 wins over 170 + 120
}

TEST(NotchGeometryTest, TopGapOfZeroNotchAtLowestOffset)
{
    ScreenInfo s = plainScreen();
    NotchGeometry g(s);
    g.notchHeight = 0;
    EXPECT_EQ(g.topGap(false, sizing(-30, 0).verticalOffset), -10);
}

TEST(NotchGeometryTest, ActivityZone)
{
    const NotchGeometry notched(notchedScreen());
    EXPECT_EQ(notched.closedActivityZone(true, sizing(0, -10)), (ScreenRect{596, 982 - 26, 320, 27}));
    const NotchGeometry plain(plainScreen());
    EXPECT_EQ(plain.closedActivityZone(false, sizing(0, nan)), (ScreenRect{611, 982 - 34 - 38, 290, 35}));
}

struct ProgressCase {
    const char* name;
    double progress;
    ScreenRect expected;
};

class InterpolationTest : public testing::TestWithParam<ProgressCase> {};

TEST_P(InterpolationTest, TopAnchored)
{
    const ScreenRect from{100, 900, 200, 100}; // top 1000
    const ScreenRect to{0, 500, 600, 400};     // top 900
    const ScreenRect r = NotchGeometry::interpolatedTopAnchoredFrame(from, to, GetParam().progress);
    const ScreenRect& e = GetParam().expected;
    EXPECT_NEAR(r.x, e.x, 1e-9);
    EXPECT_NEAR(r.y, e.y, 1e-9);
    EXPECT_NEAR(r.width, e.width, 1e-9);
    EXPECT_NEAR(r.height, e.height, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, InterpolationTest,
    testing::Values(ProgressCase{"start", 0, {100, 900, 200, 100}}, ProgressCase{"before_start", -1, {100, 900, 200, 100}},
                    ProgressCase{"half", 0.5, {50, 700, 400, 250}},
                    // width and centre stop at the target, height and top overshoot by 12 %
                    ProgressCase{"overshoot", 1.2, {0, 1000 - 112 - 436, 600, 436}},
                    ProgressCase{"nan_is_end", nan, {0, 500, 600, 400}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExpandedPanelRevealTest, OpacityCurve)
{
    EXPECT_EQ(ExpandedPanelReveal::opacity(125, 500, 100), 0);   // 6 % of the growth
    EXPECT_EQ(ExpandedPanelReveal::opacity(200, 500, 100), 0);   // 25 %
    EXPECT_DOUBLE_EQ(ExpandedPanelReveal::opacity(350, 500, 100), 0.5); // 62.5 %
    EXPECT_EQ(ExpandedPanelReveal::opacity(500, 500, 100), 1);
    // Less than one point to grow: the raw difference counts.
    EXPECT_EQ(ExpandedPanelReveal::opacity(101, 100.5, 100), 1);
}

} // namespace
