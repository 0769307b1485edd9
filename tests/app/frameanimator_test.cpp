#include "app/shell/frameanimator.h"

#include "model/geometry/notchgeometry.h"
#include "platform/fake/fakeclock.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

const ScreenRect pill{671, 952, 170, 30};
const ScreenRect panel{331, 682, 850, 300};

IslandMotion spring(double response, double damping)
{
    IslandMotion m;
    m.response = response;
    m.damping = damping;
    return m;
}

IslandMotion reducedMotion()
{
    IslandMotion m;
    m.reduced = true;
    m.reducedDuration = 0.2;
    return m;
}

IslandMotion easedMotion()
{
    IslandMotion m = spring(0.48, 1.0);
    m.eased = true;
    return m;
}

IslandMotion slowed(IslandMotion m, double speed)
{
    m.speed = speed;
    return m;
}

struct MotionCase {
    const char* name;
    IslandMotion motion;
};

class MotionCurveTest : public testing::TestWithParam<MotionCase> {};

TEST_P(MotionCurveTest, StartsAtZeroAndLandsOnOneAtTheSettleTime)
{
    const IslandMotion& m = GetParam().motion;
    const double d = m.duration();
    EXPECT_EQ(islandMotionProgress(m, 0), 0);
    EXPECT_EQ(islandMotionProgress(m, -1), 0);
    EXPECT_EQ(islandMotionProgress(m, d), 1);
    EXPECT_EQ(islandMotionProgress(m, d + 5), 1);
    // Close to the end the curve is already close to the target: no jump.
    EXPECT_NEAR(islandMotionProgress(m, d * 0.999), 1, 0.02);
    const double mid = islandMotionProgress(m, d / 2);
    EXPECT_GT(mid, 0.2);
    EXPECT_LT(mid, 1.5);
}

INSTANTIATE_TEST_SUITE_P(
    Motions, MotionCurveTest,
    testing::Values(MotionCase{"critically_damped", spring(0.42, 1.0)}, MotionCase{"bouncy", spring(0.56, 0.5)},
                    MotionCase{"barely_damped", spring(0.3, 0.05)}, MotionCase{"eased_close", easedMotion()},
                    MotionCase{"reduced", reducedMotion()}, MotionCase{"double_speed", slowed(spring(0.5, 0.95), 2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MotionCurveTest, ShapeOfEachKind)
{
    // Reduced motion is linear; an under-damped spring overshoots; a
    // critically damped one never does.
    EXPECT_DOUBLE_EQ(islandMotionProgress(reducedMotion(), 0.05), 0.25);
    const IslandMotion bouncy = spring(0.56, 0.5);
    double peak = 0;
    for (double t = 0; t < bouncy.duration(); t += 0.01)
        peak = std::max(peak, islandMotionProgress(bouncy, t));
    EXPECT_GT(peak, 1.05);
    const IslandMotion calm = spring(0.42, 1.0);
    for (double t = 0; t < calm.duration(); t += 0.01)
        EXPECT_LE(islandMotionProgress(calm, t), 1.0 + 1e-9) << t;
    EXPECT_NEAR(easeInEaseOut(0.5), 0.5, 1e-9);
    EXPECT_LT(easeInEaseOut(0.1), 0.1);
}

class FrameAnimatorTest : public testing::Test {
protected:
    void start(const IslandMotion& motion, const ScreenRect& from = pill, const ScreenRect& to = panel)
    {
        animator.start(
            from, to, motion, clock.monotonicSeconds(), ScreenInfo{},
            [this](const ScreenRect& r) { frames.push_back(r); }, [this] { ++completions; });
    }

    FakeClock clock;
    IslandFrameAnimator animator{clock};
    std::vector<ScreenRect> frames;
    int completions = 0;
};

TEST_F(FrameAnimatorTest, TicksTopAnchoredFramesAndEndsExactlyOnTheTarget)
{
    const IslandMotion m = spring(0.42, 1.0);
    start(m);
    clock.advance(m.duration() / 2);
    ASSERT_GT(frames.size(), 5u);
    EXPECT_EQ(completions, 0);
    for (const ScreenRect& f : frames) {
        // Hung from the screen's top edge and centred, at every step.
        EXPECT_DOUBLE_EQ(f.maxY(), pill.maxY());
        EXPECT_DOUBLE_EQ(f.midX(), pill.midX());
    }
    EXPECT_GT(frames.back().height, pill.height);
    EXPECT_LT(frames.back().height, panel.height);

    clock.advance(m.duration());
    EXPECT_EQ(frames.back(), panel);
    EXPECT_EQ(completions, 1);
    const size_t count = frames.size();
    clock.advance(1);
    EXPECT_EQ(frames.size(), count) << "ticks after the end";
    EXPECT_FALSE(animator.isRunning());
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(FrameAnimatorTest, SpringOvershootShowsAsVerticalStretchOnly)
{
    start(spring(0.56, 0.5));
    clock.advance(2);
    double tallest = 0;
    for (const ScreenRect& f : frames) {
        tallest = std::max(tallest, f.height);
        EXPECT_LE(f.width, panel.width + 1e-9);
    }
    EXPECT_GT(tallest, panel.height);
    EXPECT_EQ(frames.back(), panel);
}

TEST_F(FrameAnimatorTest, CancelStopsWithoutCompletion)
{
    start(spring(0.42, 1.0));
    clock.advance(0.1);
    animator.cancel();
    const size_t count = frames.size();
    clock.advance(2);
    EXPECT_EQ(frames.size(), count);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(FrameAnimatorTest, NewStartReplacesTheRunningTransition)
{
    const IslandMotion m = spring(0.42, 1.0);
    start(m);
    clock.advance(0.1);
    const ScreenRect midway = frames.back();
    frames.clear();
    start(m, midway, pill);
    clock.advance(m.duration() + 0.1);
    EXPECT_EQ(completions, 1) << "only the second transition completes";
    EXPECT_EQ(frames.back(), pill);
    for (const ScreenRect& f : frames)
        EXPECT_LE(f.height, midway.height + 1e-9) << "the first transition kept ticking";
}

TEST_F(FrameAnimatorTest, CompletionMayStartTheNextTransition)
{
    const IslandMotion m = reducedMotion();
    int chained = 0;
    animator.start(
        pill, panel, m, clock.monotonicSeconds(), ScreenInfo{}, [](const ScreenRect&) {},
        [&] {
            animator.start(
                panel, pill, m, clock.monotonicSeconds(), ScreenInfo{},
                [this](const ScreenRect& r) { frames.push_back(r); }, [&] { ++chained; });
        });
    clock.advance(1);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(frames.back(), pill);
}

} // namespace
