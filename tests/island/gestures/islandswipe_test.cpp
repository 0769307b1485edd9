#include "island/gestures/islandswipe.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tarvio;
using Phase = ScrollSample::Phase;

namespace {

// Fingers moving up by `up` points (and left by `left`), as the device
// reports it with or without natural scrolling.
ScrollSample fingers(double up, double left, double time, bool natural = false, Phase phase = Phase::none)
{
    ScrollSample s;
    const double sign = natural ? -1 : 1;
    s.dy = up * sign;
    s.dx = left * sign;
    s.precise = true;
    s.naturalScrolling = natural;
    s.phase = phase;
    s.time = time;
    return s;
}

SwipeContext overBanner()
{
    SwipeContext c;
    c.bannerShown = true;
    c.pointerOverSurface = true;
    c.pointerInNotch = true;
    return c;
}

SwipeContext overNotch()
{
    SwipeContext c;
    c.pointerInNotch = true;
    c.pointerOverSurface = true;
    return c;
}

// Feeds steps 10 ms apart; returns every action that fired.
std::vector<SwipeAction> run(IslandSwipeRecognizer& r, const SwipeContext& c, double up, double left, int steps,
                             double start = 0, bool natural = false)
{
    std::vector<SwipeAction> fired;
    for (int i = 0; i < steps; ++i) {
        const SwipeResult res = r.handle(fingers(up, left, start + 0.01 * i, natural), c);
        if (res.action != SwipeAction::none)
            fired.push_back(res.action);
    }
    return fired;
}

} // namespace

struct BannerCase {
    const char* name;
    bool natural;
};

class BannerSwipe : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerSwipe, DismissesAfterMoreThan28Points)
{
    IslandSwipeRecognizer r;
    const bool natural = GetParam().natural;
    // 28 exactly is not more than 28.
    EXPECT_TRUE(run(r, overBanner(), 7, 0, 4, 0, natural).empty());
    const SwipeResult res = r.handle(fingers(1, 0, 0.05, natural), overBanner());
    EXPECT_EQ(res, (SwipeResult{SwipeAction::dismissBanner, true}));
}

INSTANTIATE_TEST_SUITE_P(Scrolling, BannerSwipe, ::testing::Values(BannerCase{"Traditional", false},
                                                                   BannerCase{"Natural", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IslandSwipe, BannerSwipeCountsOnlyOverTheSurface)
{
    IslandSwipeRecognizer r;
    SwipeContext canvas = overBanner();
    canvas.pointerOverSurface = false; // the window's transparent canvas
    canvas.pointerInNotch = false;
    EXPECT_TRUE(run(r, canvas, 10, 0, 10).empty());
}

TEST(IslandSwipe, BannerSwipeStartsAgainAfterAPauseOrAnEnd)
{
    IslandSwipeRecognizer r;
    run(r, overBanner(), 10, 0, 2);
    // More than 0.4 s later: a new gesture, the 20 points are gone.
    EXPECT_TRUE(run(r, overBanner(), 5, 0, 2, 0.5).empty());
    EXPECT_DOUBLE_EQ(r.bannerDistanceSoFar(), 10);
    r.handle(fingers(5, 0, 0.53, false, Phase::ended), overBanner());
    EXPECT_DOUBLE_EQ(r.bannerDistanceSoFar(), 0);
}

TEST(IslandSwipe, BannerSwipeWorksWithSwipeToOpenOff)
{
    IslandSwipeRecognizer r;
    SwipeContext c = overBanner();
    c.swipeToOpen = false;
    EXPECT_EQ(run(r, c, 10, 0, 3), std::vector{SwipeAction::dismissBanner});
}

TEST(IslandSwipe, MouseWheelsAreIgnored)
{
    IslandSwipeRecognizer r;
    ScrollSample wheel = fingers(60, 0, 0);
    wheel.precise = false;
    EXPECT_EQ(r.handle(wheel, overBanner()).action, SwipeAction::none);
    EXPECT_EQ(r.handle(wheel, overNotch()).action, SwipeAction::none);
}

struct NotchCase {
    const char* name;
    bool expanded;
    bool live;
    bool music;
    double up;
    double left;
    SwipeAction expected;
    bool handled;
};

class NotchSwipe : public ::testing::TestWithParam<NotchCase> {};

TEST_P(NotchSwipe, ActsOncePerGesture)
{
    const NotchCase& c = GetParam();
    SwipeContext ctx = overNotch();
    ctx.isExpanded = c.expanded;
    ctx.hasLiveActivity = c.live;
    ctx.hasMusicSource = c.music;
    IslandSwipeRecognizer r;
    bool anyHandled = false;
    std::vector<SwipeAction> fired;
    // A long gesture: ten times the threshold.
    for (int i = 0; i < 40; ++i) {
        const SwipeResult res = r.handle(fingers(c.up, c.left, 0.01 * i), ctx);
        anyHandled = anyHandled || res.handled;
        if (res.action != SwipeAction::none)
            fired.push_back(res.action);
    }
    if (c.expected == SwipeAction::none)
        EXPECT_TRUE(fired.empty());
    else
        EXPECT_EQ(fired, std::vector{c.expected});
    EXPECT_EQ(anyHandled, c.handled);
}

INSTANTIATE_TEST_SUITE_P(
    Notch, NotchSwipe,
    ::testing::Values(NotchCase{"DownOpens", false, false, false, -11, 0, SwipeAction::toggleExpanded, true},
                      NotchCase{"UpCloses", true, false, false, 11, 0, SwipeAction::toggleExpanded, true},
                      NotchCase{"UpWhileClosedDoesNothing", false, false, false, 11, 0, SwipeAction::none, false},
                      NotchCase{"DiagonalDoesNothing", false, false, false, -10, 9, SwipeAction::none, false},
                      NotchCase{"LeftNextTrack", true, false, true, 0, -11, SwipeAction::nextTrack, true},
                      NotchCase{"RightPreviousTrackLive", false, true, true, 1, 11, SwipeAction::previousTrack, true},
                      NotchCase{"SidewaysNoSourceConsumed", true, false, false, 0, -11, SwipeAction::none, false},
                      NotchCase{"LeftNextSpace", false, false, false, 0, -11, SwipeAction::nextSpace, true},
                      NotchCase{"RightPreviousSpace", false, false, true, 0, 11, SwipeAction::previousSpace, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IslandSwipe, NaturalScrollingGivesTheSameDirection)
{
    IslandSwipeRecognizer r;
    EXPECT_EQ(run(r, overNotch(), -11, 0, 5, 0, true), std::vector{SwipeAction::toggleExpanded});
}

TEST(IslandSwipe, APauseStartsANewGestureWithoutPhases)
{
    IslandSwipeRecognizer r;
    EXPECT_EQ(run(r, overNotch(), -11, 0, 5), std::vector{SwipeAction::toggleExpanded});
    // Same gesture: nothing more.
    EXPECT_TRUE(run(r, overNotch(), -11, 0, 5, 0.05).empty());
    // 0.41 s later: a fresh gesture may act again.
    EXPECT_EQ(run(r, overNotch(), -11, 0, 5, 0.5), std::vector{SwipeAction::toggleExpanded});
}

TEST(IslandSwipe, PhasesStartAndEndGestures)
{
    IslandSwipeRecognizer r;
    run(r, overNotch(), -11, 0, 5);
    r.handle(fingers(0, 0, 0.06, false, Phase::ended), overNotch());
    EXPECT_DOUBLE_EQ(r.distance(), 0);
    EXPECT_EQ(r.handle(fingers(-50, 0, 0.07, false, Phase::began), overNotch()).action, SwipeAction::toggleExpanded);
}

TEST(IslandSwipe, NotchSwipesWaitWhileSomethingIsShown)
{
    for (int which = 0; which < 4; ++which) {
        SwipeContext c = overNotch();
        c.pointerOverSurface = false;
        if (which == 0)
            c.bannerShown = true;
        if (which == 1)
            c.levelHUD = true;
        if (which == 2)
            c.onboardingOpen = true;
        if (which == 3)
            c.swipeToOpen = false;
        IslandSwipeRecognizer r;
        EXPECT_TRUE(run(r, c, -11, 0, 10).empty()) << which;
        EXPECT_DOUBLE_EQ(r.distance(), 0) << which;
    }
}

TEST(IslandSwipe, LeavingTheNotchResetsTheGesture)
{
    IslandSwipeRecognizer r;
    run(r, overNotch(), -11, 0, 3);
    SwipeContext away = overNotch();
    away.pointerInNotch = false;
    r.handle(fingers(-11, 0, 0.03), away);
    EXPECT_DOUBLE_EQ(r.distance(), 0);
}

TEST(IslandSwipe, NotchZoneReachesPastTheTopEdge)
{
    NotchGeometry g;
    g.screenFrame = {0, 0, 1440, 900};
    g.centerX = 720;
    const ScreenRect zone = IslandSwipeRecognizer::notchZone(g);
    EXPECT_TRUE(zone.contains(636, 900.5));
    EXPECT_TRUE(zone.contains(720, 871));
    EXPECT_FALSE(zone.contains(720, 869));
    EXPECT_FALSE(zone.contains(806, 880));
}
