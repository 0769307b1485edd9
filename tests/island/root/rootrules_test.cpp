// The island root's rules: which face shows, the open panel's size, the
// backing's shape, the cross-fade and the closed pill's redraw period.
#include "island/root/rootrules.h"
#include "model/geometry/notchgeometry.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>

using namespace tarvio;
using namespace tarvio::islandroot;

namespace {

struct FaceCase {
    const char* name;
    std::function<void(RootState&)> setup;
    IslandFace face;
    CompactFace compact;
};

class FaceChoice : public testing::TestWithParam<FaceCase> {};

TEST_P(FaceChoice, FirstMatchWins)
{
    RootState s;
    GetParam().setup(s);
    EXPECT_EQ(faceName(islandFace(s)), faceName(GetParam().face));
    EXPECT_EQ(faceName(compactFace(s)), faceName(GetParam().compact));
}

using F = IslandFace;
using C = CompactFace;
INSTANTIATE_TEST_SUITE_P(
    Root, FaceChoice,
    testing::Values(
        FaceCase{"resting", [](RootState&) {}, F::compact, C::pill},
        FaceCase{"guideOverEverything",
                 [](RootState& s) {
                     s.onboardingOpen = true;
                     s.isExpanded = true;
                     s.banner = s.bannerIsPomodoroCompletion = true;
                 },
                 F::permissionGuide, C::banner},
        FaceCase{"completionOverOpenPanel",
                 [](RootState& s) {
                     s.isExpanded = true;
                     s.banner = s.bannerIsPomodoroCompletion = true;
                 },
                 F::pomodoroCompletion, C::banner},
        FaceCase{"otherBannerHiddenWhileOpen",
                 [](RootState& s) {
                     s.isExpanded = true;
                     s.banner = true;
                 },
                 F::openPanel, C::banner},
        FaceCase{"closingPanelStillDrawn", [](RootState& s) { s.collapsingExpanded = true; }, F::openPanel, C::pill},
        FaceCase{"brightnessBeforeVolume",
                 [](RootState& s) {
                     s.volumeHUD = 0.5;
                     s.brightnessHUD = 0.2;
                     s.banner = true;
                 },
                 F::compact, C::brightnessHud},
        FaceCase{"volumeBeforeBanner",
                 [](RootState& s) {
                     s.volumeHUD = 0;
                     s.banner = true;
                 },
                 F::compact, C::volumeHud},
        FaceCase{"bannerBeforeActivities",
                 [](RootState& s) {
                     s.banner = true;
                     s.active = MiniActivity::timer;
                     s.musicSource = true;
                 },
                 F::compact, C::banner},
        FaceCase{"keyboardPreviewNeedsKeyboardActive",
                 [](RootState& s) {
                     s.keyboardCleaning = true;
                     s.active = MiniActivity::timer;
                 },
                 F::compact, C::timePreview},
        FaceCase{"keyboardPreview",
                 [](RootState& s) {
                     s.keyboardCleaning = true;
                     s.active = MiniActivity::keyboard;
                     s.hovered = MiniActivity::timer;
                 },
                 F::compact, C::keyboardPreview},
        FaceCase{"music",
                 [](RootState& s) {
                     s.active = MiniActivity::music;
                     s.musicSource = true;
                 },
                 F::compact, C::mediaPreview},
        FaceCase{"musicWithoutSourceIsThePill", [](RootState& s) { s.active = MiniActivity::music; }, F::compact,
                 C::pill},
        FaceCase{"musicSkippedForHoveredActivity",
                 [](RootState& s) {
                     s.active = MiniActivity::music;
                     s.musicSource = true;
                     s.hovered = MiniActivity::awake;
                 },
                 F::compact, C::activityRow},
        FaceCase{"mediaHoverRow",
                 [](RootState& s) {
                     s.active = MiniActivity::timer;
                     s.musicSource = true;
                     s.mediaHoverOpen = true;
                     s.hovered = MiniActivity::music;
                 },
                 F::compact, C::mediaPreviewRow},
        FaceCase{"stopwatchHoveredItself",
                 [](RootState& s) {
                     s.active = MiniActivity::stopwatch;
                     s.hovered = MiniActivity::stopwatch;
                 },
                 F::compact, C::timePreview},
        FaceCase{"awake", [](RootState& s) { s.active = MiniActivity::awake; }, F::compact, C::awakePreview},
        FaceCase{"meeting", [](RootState& s) { s.active = MiniActivity::meeting; }, F::compact, C::activityPreview},
        FaceCase{"recordingWithOtherHovered",
                 [](RootState& s) {
                     s.active = MiniActivity::recording;
                     s.hovered = MiniActivity::timer;
                 },
                 F::compact, C::activityRow}),
    [](const testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

TEST(FaceFiles, NameTheirParametersAndLeastForms)
{
    RootState s;
    s.active = MiniActivity::stopwatch;
    const FaceFile time = faceFile(CompactFace::timePreview, s);
    EXPECT_EQ(time.layout, FaceLayout::withBadges);
    EXPECT_EQ(time.file, QStringLiteral("MorphingTimePreview.qml"));
    EXPECT_EQ(time.activity, QStringLiteral("stopwatch"));
    EXPECT_EQ(time.leastTitle, QStringLiteral("Stopwatch"));

    s.hovered = MiniActivity::recognition;
    const FaceFile row = faceFile(CompactFace::activityRow, s);
    EXPECT_EQ(row.layout, FaceLayout::row);
    EXPECT_EQ(row.activity, QStringLiteral("recognition")) << "the row shows the hovered activity";

    EXPECT_EQ(faceFile(CompactFace::brightnessHud, s).kind, QStringLiteral("brightness"));
    EXPECT_TRUE(faceFile(CompactFace::pill, RootState{}).leastTitle.isEmpty()) << "the idle pill stays plain";
    EXPECT_EQ(faceFile(IslandFace::openPanel).file, QStringLiteral("ExpandedPanel.qml"));
}

TEST(FaceTransition, FadesUnlessMotionIsReduced)
{
    EXPECT_DOUBLE_EQ(faceTransitionSeconds(false), 0.22);
    EXPECT_DOUBLE_EQ(faceTransitionSeconds(true), 0);
}

struct SizeCase {
    const char* name;
    ExpandedSizeInput in;
    double width;
    double height;
};

class ExpandedSize : public testing::TestWithParam<SizeCase> {};

TEST_P(ExpandedSize, FollowsScreenNotchAndSettings)
{
    const QSizeF size = expandedSize(GetParam().in);
    EXPECT_NEAR(size.width(), GetParam().width, 1e-9);
    EXPECT_NEAR(size.height(), GetParam().height, 1e-9);
}

ExpandedSizeInput sized(std::function<void(ExpandedSizeInput&)> f)
{
    ExpandedSizeInput in;
    in.screenWidth = 1512;
    in.screenHeight = 982;
    in.notchWidth = 185;
    in.notchHeight = 32;
    in.contentHeight = 400;
    f(in);
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Root, ExpandedSize,
    testing::Values(
        // 942 + 25 wide; content + notch + 6.
        SizeCase{"attached", sized([](ExpandedSizeInput&) {}), 967, 438},
        SizeCase{"attachedWidePanel", sized([](ExpandedSizeInput& i) { i.panelWidth = 1100; }), 1125, 438},
        // Detached: the panel width, at least base + 184; 34 high base.
        SizeCase{"detached", sized([](ExpandedSizeInput& i) { i.attached = false; }), 820, 434},
        SizeCase{"detachedNarrow",
                 sized([](ExpandedSizeInput& i) {
                     i.attached = false;
                     i.panelWidth = 100;
                 }),
                 354, 434},
        SizeCase{"minimalScaleClamped",
                 sized([](ExpandedSizeInput& i) {
                     i.minimalInterface = true;
                     i.minimalScale = 0.2;
                 }),
                 967 * 0.65, 400 * 0.65 + 38},
        SizeCase{"minimalScaleNotFinite",
                 sized([](ExpandedSizeInput& i) {
                     i.minimalInterface = true;
                     i.minimalScale = std::numeric_limits<double>::quiet_NaN();
                 }),
                 967, 438},
        SizeCase{"screenNarrowerThan33", sized([](ExpandedSizeInput& i) { i.screenWidth = 32; }), 1, 438},
        SizeCase{"noContent", sized([](ExpandedSizeInput& i) { i.contentHeight = 0; }), 967, 38},
        SizeCase{"shortScreen", sized([](ExpandedSizeInput& i) { i.screenHeight = 30; }), 967, 14},
        // Detached top inset: max(32 + 8, 10) + offset clamped to 20.
        SizeCase{"detachedOffsetClamped",
                 sized([](ExpandedSizeInput& i) {
                     i.attached = false;
                     i.screenHeight = 300;
                     i.verticalOffset = 90;
                 }),
                 820, 300 - 60 - 16}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(ExpandedSizeTest, MatchesTheShellsOpenFrame)
{
    // The panel's reveal reaches 1 only when the root and the shell agree.
    ScreenInfo screen;
    screen.frame = {0, 0, 1512, 982};
    const NotchGeometry g(screen);
    for (bool attached : {true, false}) {
        NotchGeometry::FrameOptions o;
        o.expanded = true;
        o.attached = attached;
        o.contentHeight = 420;
        const ScreenRect frame = g.windowFrame(o);
        ExpandedSizeInput in;
        in.screenWidth = 1512;
        in.screenHeight = 982;
        in.notchWidth = g.notchWidth;
        in.notchHeight = g.notchHeight;
        in.attached = attached;
        in.contentHeight = 420;
        const QSizeF size = expandedSize(in);
        EXPECT_NEAR(size.width(), frame.width, 1e-9) << attached;
        EXPECT_NEAR(size.height(), frame.height, 1e-9) << attached;
    }
}

TEST(CrossFade, ClosedFaceFadesOutAsThePanelFadesIn)
{
    RootState s;
    s.isExpanded = true;
    s.notchHeight = 30;
    s.compactActivityPreviewWidth = 400;
    s.extraMiniBadgeWidth = 84;
    const double target = 500;

    const CrossFade start = openPanelCrossFade(s, {300, 30}, target);
    EXPECT_DOUBLE_EQ(start.reveal, 0);
    EXPECT_TRUE(start.showClosed);
    EXPECT_DOUBLE_EQ(start.closedOpacity, 1);
    EXPECT_DOUBLE_EQ(start.closedX, (300 - 316) * 0.5 - 42);
    EXPECT_FALSE(start.panelTakesClicks);

    // Past the first quarter the smoothstep runs; clicks only above 85 %.
    const CrossFade mid = openPanelCrossFade(s, {900, 30 + 470 * 0.7}, target);
    EXPECT_GT(mid.reveal, 0.3);
    EXPECT_LT(mid.reveal, 0.85);
    EXPECT_NEAR(mid.closedOpacity + mid.panelOpacity, 1, 1e-12);
    EXPECT_FALSE(mid.panelTakesClicks);

    const CrossFade end = openPanelCrossFade(s, {967, target}, target);
    EXPECT_DOUBLE_EQ(end.reveal, 1);
    EXPECT_FALSE(end.showClosed);
    EXPECT_TRUE(end.panelTakesClicks);

    s.isExpanded = false;
    s.collapsingExpanded = true;
    EXPECT_FALSE(openPanelCrossFade(s, {967, target}, target).panelTakesClicks) << "a closing panel takes no clicks";

    s.reduceMotion = true;
    const CrossFade reduced = openPanelCrossFade(s, {300, 30}, target);
    EXPECT_DOUBLE_EQ(reduced.reveal, 1) << "reduced motion shows the panel at once";
    EXPECT_FALSE(reduced.showClosed);
}

// Closed, the window is the pill with the badges to its right: the surface
// lies under the pill, not centred across the badges' room.
TEST(BackingPlace, UnderThePillLeftOfTheBadgesCentredWhileThePanelOpens)
{
    RootState s;
    s.notchHeight = 30;
    s.extraMiniBadgeWidth = 84;
    for (const MiniActivity a : {MiniActivity::music, MiniActivity::meeting}) {
        s.active = a;
        const Backing closed = backing(s, {300, 30}, 530);
        EXPECT_DOUBLE_EQ(closed.x, 0);
        EXPECT_DOUBLE_EQ(closed.width, 216);
    }
    s.isExpanded = true;
    const Backing opening = backing(s, {400, 30}, 530);
    EXPECT_DOUBLE_EQ(opening.x, (400 - opening.width) / 2);
    const Backing open = backing(s, {967, 530}, 530);
    EXPECT_DOUBLE_EQ(open.x, 0);
    EXPECT_DOUBLE_EQ(open.width, 967);
}

// The open panel sits inside the faces at most at its open size, centred on
// a whole pixel; its own surface fills only the bands at its sides the
// growing backing has not reached, worked out from the same size.
TEST(OpenPanelPlace, CentredOnAWholePixelWithTheBandsTheBackingLeaves)
{
    RootState s;
    s.notchHeight = 30;
    s.isExpanded = true;
    const QSizeF expanded(820, 530);
    const auto place = [&](QSizeF current) { return openPanelPlace(s, backing(s, current, 530), current, expanded); };

    const OpenPanelPlace capped = place({967.4, 560});
    EXPECT_EQ(capped.x, 74) << "centred, rounded to a pixel";
    EXPECT_EQ(capped.width, 820);
    EXPECT_EQ(capped.height, 530);
    EXPECT_EQ(capped.bands, 0) << "fully open, the backing has the panel's outline";

    // Part way, the backing's shoulders (16.17) are still wider than the
    // panel's (12.5): the band takes the difference, the panel's shoulder
    // and the backing's corner (17.33).
    const OpenPanelPlace growing = place({600, 300});
    EXPECT_EQ(growing.x, 0);
    EXPECT_EQ(growing.width, 600);
    EXPECT_NEAR(growing.bands, 33.4956, 1e-3);

    s.attached = false;
    EXPECT_EQ(place({600, 300}).bands, 0) << "a floating island's outlines have no shoulders";
    s.attached = true;
    s.isExpanded = false;
    EXPECT_EQ(place({600, 300}).bands, -1) << "a closing backing is not the panel's";
}

struct BackingCase {
    const char* name;
    std::function<void(RootState&)> setup;
    QSizeF current;
    double radius;
    double shoulder;
    double reduction;
    bool continuous;
};

class BackingRule : public testing::TestWithParam<BackingCase> {};

TEST_P(BackingRule, RadiusShoulderAndWidth)
{
    RootState s;
    s.notchHeight = 30;
    s.extraMiniBadgeWidth = 84;
    GetParam().setup(s);
    const Backing b = backing(s, GetParam().current, 530);
    EXPECT_NEAR(b.radius, GetParam().radius, 1e-9);
    EXPECT_NEAR(b.shoulder, GetParam().shoulder, 1e-9);
    EXPECT_NEAR(b.widthReduction, GetParam().reduction, 1e-9);
    EXPECT_EQ(b.continuousCorners, GetParam().continuous);
    EXPECT_NEAR(b.width, std::max(GetParam().current.width() - GetParam().reduction, 1.0), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Root, BackingRule,
    testing::Values(
        BackingCase{"idlePill", [](RootState&) {}, {170, 30}, 12, 18, 84, false},
        BackingCase{"panelClosedHeight", [](RootState& s) { s.isExpanded = true; }, {400, 30}, 12, 18, 84, false},
        BackingCase{"panelOpen", [](RootState& s) { s.isExpanded = true; }, {967, 530}, 28, 12.5, 0, false},
        BackingCase{"guideIsFullyOpen", [](RootState& s) { s.onboardingOpen = true; }, {600, 60}, 28, 12.5, 0, false},
        BackingCase{"capsLockAttached",
                    [](RootState& s) {
                        s.banner = s.bannerIsCapsLock = true;
                        s.hasLiveActivity = true;
                    },
                    {220, 30}, 12, 18, 0, false},
        BackingCase{"capsLockDetached",
                    [](RootState& s) {
                        s.banner = s.bannerIsCapsLock = true;
                        s.attached = false;
                    },
                    {220, 34}, 12, 0, 0, false},
        BackingCase{"spaceChange", [](RootState& s) { s.banner = s.bannerIsSpaceChange = true; }, {220, 60}, 14.75,
                    7.5, 0, true},
        BackingCase{"standardBanner", [](RootState& s) { s.banner = true; }, {400, 90}, 28, 0, 0, false},
        BackingCase{"hud", [](RootState& s) { s.volumeHUD = 0.4; }, {290, 30}, 26, 18, 0, false},
        BackingCase{"hoveredPreview",
                    [](RootState& s) {
                        s.active = MiniActivity::timer;
                        s.hovered = MiniActivity::awake;
                        s.hasLiveActivity = true;
                    },
                    {400, 150}, 27, 0, 84, false},
        // Morph: (H − 30 − 5) ÷ 113 at half way.
        BackingCase{"timerHalfMorphed",
                    [](RootState& s) {
                        s.active = MiniActivity::timer;
                        s.hasLiveActivity = true;
                    },
                    {400, 35 + 56.5}, 12 + 7.5, 0, 84, false},
        BackingCase{"meetingFullyMorphed",
                    [](RootState& s) {
                        s.active = MiniActivity::meeting;
                        s.hasLiveActivity = true;
                    },
                    {400, 300}, 27, 0, 84, false},
        BackingCase{"morphPausedUnderHud",
                    [](RootState& s) {
                        s.active = MiniActivity::timer;
                        s.hasLiveActivity = true;
                        s.brightnessHUD = 0.1;
                    },
                    {400, 200}, 26, 0, 0, false}),
    [](const testing::TestParamInfo<BackingCase>& info) { return std::string(info.param.name); });

TEST(MorphProgress, UsesTheActivitysGainAndTheClosedHeight)
{
    RootState s;
    s.attached = false; // closed height 34
    s.active = MiniActivity::keyboard;
    EXPECT_DOUBLE_EQ(morphProgress(s, 34 + 5 + 62.5), 0.5);
    EXPECT_DOUBLE_EQ(morphProgress(s, 10), 0);
    EXPECT_DOUBLE_EQ(morphProgress(s, 1000), 1);
    s.active.reset();
    EXPECT_DOUBLE_EQ(morphGain(s.active), 165);
    EXPECT_DOUBLE_EQ(morphProgress(s, std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(RefreshInterval, FollowsTheActivity)
{
    const struct {
        bool stopwatch;
        std::optional<MiniActivity> active;
        bool pomodoro;
        double seconds;
    } cases[] = {
        {true, MiniActivity::timer, true, 0.25},          {false, MiniActivity::timer, true, 0.15},
        {false, MiniActivity::timer, false, 0.5},         {false, MiniActivity::recognition, false, 0.15},
        {false, MiniActivity::awake, false, 0.5},         {false, MiniActivity::stopwatch, false, 1},
        {false, std::nullopt, false, 1},                  {true, std::nullopt, false, 0.25},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(collapsedRefreshInterval(c.stopwatch, c.active, c.pomodoro), c.seconds);
}

TEST(Tints, MonochromeGreyElseByPhase)
{
    EXPECT_EQ(timerTint(true, true, true), (SrgbColor{0.78, 0.78, 0.78, 1}));
    EXPECT_EQ(timerTint(false, false, true), systemColor(QStringLiteral("orange")));
    EXPECT_EQ(timerTint(false, true, true), systemColor(QStringLiteral("cyan")));
    EXPECT_EQ(timerTint(false, true, false), systemColor(QStringLiteral("yellow")));
    EXPECT_EQ(stopwatchTint(false), (SrgbColor{0.2, 0.78, 0.37, 1}));
    EXPECT_EQ(stopwatchTint(true), (SrgbColor{0.78, 0.78, 0.78, 1}));
}

TEST(ContextMenu, FourEntriesAndTheToggleFollowsTheState)
{
    const QList<MenuEntry> closed = contextMenu(false);
    ASSERT_EQ(closed.size(), 4);
    EXPECT_EQ(closed[0].title, QStringLiteral("Settings"));
    EXPECT_EQ(closed[0].symbol, QStringLiteral("gearshape"));
    EXPECT_EQ(closed[1].title, QStringLiteral("Arrange Home"));
    EXPECT_EQ(closed[2].action, MenuEntry::Action::divider);
    EXPECT_EQ(closed[3].title, QStringLiteral("Open island"));
    EXPECT_EQ(closed[3].symbol, QStringLiteral("chevron.down"));
    EXPECT_EQ(contextMenu(true)[3].title, QStringLiteral("Close island"));
    EXPECT_EQ(contextMenu(true)[3].symbol, QStringLiteral("chevron.up"));
}

} // namespace
