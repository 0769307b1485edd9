#include "app/shell/frameanimator.h"

#include "model/geometry/notchgeometry.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeframeticks.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <cmath>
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

ScreenInfo aScreen()
{
    ScreenInfo s;
    s.displayID = 1;
    s.frame = {0, 0, 1512, 982};
    return s;
}

// Display frames at 60 Hz on the fake clock; `noScreen` starts the way a
// caller without a screen does.
class FrameAnimatorTest : public testing::Test {
protected:
    void start(const IslandMotion& motion, const ScreenRect& from = pill, const ScreenRect& to = panel,
               bool noScreen = false)
    {
        animator.start(
            from, to, motion, clock.monotonicSeconds(), noScreen ? std::nullopt : std::optional(aScreen()),
            [this](const ScreenRect& r) { frames.push_back(r); }, [this] { ++completions; });
    }
    bool idle() const { return !animator.isRunning() && ticks.running() == 0 && clock.pendingCount() == 0; }

    FakeClock clock;
    FakeFrameTicks ticks{clock};
    IslandFrameAnimator animator{clock, &ticks};
    std::vector<ScreenRect> frames;
    int completions = 0;
};

TEST_F(FrameAnimatorTest, TicksTopAnchoredFramesAndEndsExactlyOnTheTarget)
{
    const IslandMotion m = spring(0.42, 1.0);
    start(m);
    EXPECT_TRUE(frames.empty()) << "the first step waits for a display frame";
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
    EXPECT_TRUE(idle()) << "a resting island keeps a tick source";
}

TEST_F(FrameAnimatorTest, SpringOvershootShowsAsVerticalStretchOnly)
{
    start(spring(0.56, 0.5));
    clock.advance(3);
    double tallest = 0;
    for (const ScreenRect& f : frames) {
        tallest = std::max(tallest, f.height);
        EXPECT_LE(f.width, panel.width + 1e-9);
        EXPECT_DOUBLE_EQ(f.maxY(), pill.maxY());
    }
    EXPECT_GT(tallest, panel.height);
    EXPECT_LE(tallest, pill.height + (panel.height - pill.height) * 1.12 + 1e-9);
    EXPECT_EQ(frames.back(), panel);
    EXPECT_EQ(completions, 1);
}

// However the move is paced, it ends once, on its target, and leaves nothing
// ticking; a cancelled or replaced move never completes.
struct PacingCase {
    const char* name;
    bool noScreen;
    bool framesStall; // a hidden window draws no frames
};

class FrameAnimatorPacingTest : public FrameAnimatorTest, public testing::WithParamInterface<PacingCase> {
protected:
    void SetUp() override { ticks.stall(GetParam().framesStall); }
    void startPaced(const IslandMotion& m, const ScreenRect& from = pill, const ScreenRect& to = panel)
    {
        start(m, from, to, GetParam().noScreen);
    }
};

TEST_P(FrameAnimatorPacingTest, CompletesExactlyOnceOnTheTarget)
{
    const IslandMotion m = spring(0.42, 1.0);
    startPaced(m);
    EXPECT_EQ(ticks.started(), GetParam().noScreen ? 0 : 1) << "without a screen the clock ticks";
    clock.advance(m.duration() + IslandFrameAnimator::frameGrace + 0.05);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back(), panel);
    EXPECT_EQ(completions, 1);
    clock.advance(5);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(idle());
}

TEST_P(FrameAnimatorPacingTest, CancelledMoveNeverCompletes)
{
    const IslandMotion m = spring(0.42, 1.0);
    startPaced(m);
    clock.advance(0.1);
    animator.cancel();
    const size_t count = frames.size();
    clock.advance(5);
    EXPECT_EQ(frames.size(), count);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(idle());
    animator.cancel(); // idle: nothing to do, nothing called
    EXPECT_EQ(completions, 0);
}

TEST_P(FrameAnimatorPacingTest, ReplacedMoveNeverCompletes)
{
    const IslandMotion m = spring(0.42, 1.0);
    int first = 0;
    animator.start(
        pill, panel, m, clock.monotonicSeconds(), GetParam().noScreen ? std::nullopt : std::optional(aScreen()),
        [](const ScreenRect&) {}, [&] { ++first; });
    clock.advance(0.1);
    startPaced(m, panel, pill);
    clock.advance(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(frames.back(), pill);
    EXPECT_TRUE(idle());
}

INSTANTIATE_TEST_SUITE_P(Pacings, FrameAnimatorPacingTest,
                         testing::Values(PacingCase{"display_frames", false, false},
                                         PacingCase{"no_screen", true, false},
                                         PacingCase{"frames_never_come", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameAnimatorTest, FramesBehindTheClockStillGoTheWholeWay)
{
    // Frames at half the clock's pace: the move follows their time and is
    // not cut short at the clock's end.
    ticks.setPace(0.5);
    const IslandMotion m = spring(0.42, 1.0);
    start(m);
    clock.advance(m.duration() + IslandFrameAnimator::frameGrace + 0.05);
    EXPECT_EQ(completions, 0);
    ASSERT_FALSE(frames.empty());
    EXPECT_LT(frames.back().height, panel.height);
    clock.advance(m.duration());
    EXPECT_EQ(frames.back(), panel);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(idle());
}

TEST_F(FrameAnimatorTest, NewStartContinuesFromTheCallersRectangle)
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

TEST_F(FrameAnimatorTest, StepsBeforeTheStartOrLongAfterTheEnd)
{
    const IslandMotion m = spring(0.42, 1.0);
    animator.start(
        pill, panel, m, 10, aScreen(), [this](const ScreenRect& r) { frames.push_back(r); }, [this] { ++completions; });
    animator.advance(9.5);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames.back(), pill);
    animator.advance(10 + m.duration() * 40);
    EXPECT_EQ(frames.back(), panel);
    EXPECT_EQ(completions, 1) << "a late step ends the move at once";
    animator.advance(100);
    EXPECT_EQ(frames.size(), 2u);
}

TEST_F(FrameAnimatorTest, ReducedMotionLastsItsShortDuration)
{
    start(reducedMotion());
    clock.advance(0.18);
    EXPECT_EQ(completions, 0);
    clock.advance(0.04); // the first display frame past the end
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(frames.back(), panel);
}

TEST_F(FrameAnimatorTest, EmptyTargetStillGivesAPoint)
{
    const ScreenRect nothing{756, 982, 0, 0};
    start(spring(0.42, 1.0), pill, nothing);
    clock.advance(2);
    ASSERT_FALSE(frames.empty());
    for (const ScreenRect& f : frames) {
        EXPECT_GE(f.width, 1);
        EXPECT_GE(f.height, 1);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(FrameAnimatorTest, UpdateThatStartsAnotherMoveDropsTheOldCompletion)
{
    // The caller's update reacts to the last frame by heading elsewhere.
    const IslandMotion m = reducedMotion();
    int second = 0;
    bool restarted = false;
    animator.start(
        pill, panel, m, clock.monotonicSeconds(), aScreen(),
        [&](const ScreenRect& r) {
            if (r == panel && !restarted) {
                restarted = true;
                animator.start(
                    panel, pill, m, clock.monotonicSeconds(), aScreen(), [](const ScreenRect&) {}, [&] { ++second; });
            }
        },
        [this] { ++completions; });
    clock.advance(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(idle());
}

TEST_F(FrameAnimatorTest, CompletionMayStartTheNextTransition)
{
    const IslandMotion m = reducedMotion();
    int chained = 0;
    animator.start(
        pill, panel, m, clock.monotonicSeconds(), aScreen(), [](const ScreenRect&) {},
        [&] {
            animator.start(
                panel, pill, m, clock.monotonicSeconds(), aScreen(),
                [this](const ScreenRect& r) { frames.push_back(r); }, [&] { ++chained; });
        });
    clock.advance(1);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(frames.back(), pill);
    EXPECT_TRUE(idle());
}

// An animation driver advanced by hand, as the render loop does per frame.
class SteppedDriver final : public QAnimationDriver {
public:
    qint64 elapsed() const override { return m_ms; }
    void step(qint64 ms)
    {
        m_ms += ms;
        advance();
    }

private:
    qint64 m_ms = 0;
};

TEST(AnimationFrameTicksTest, TicksOnTheAnimationDriversTimeNotTheClocks)
{
    SteppedDriver driver;
    driver.install();
    FakeClock clock;
    AnimationFrameTicks source(clock);
    std::vector<double> times;
    const double start = clock.monotonicSeconds();
    FrameTicks::Stop stop = source.frames([&](double t) { times.push_back(t); });
    for (int i = 0; i < 5 && !driver.isRunning(); ++i)
        QCoreApplication::processEvents(); // the animation timer starts queued
    ASSERT_TRUE(driver.isRunning());
    driver.step(16);
    driver.step(32);
    clock.advance(5); // the clock does not pace the frames
    driver.step(32);
    stop();
    driver.step(32);
    driver.uninstall();
    ASSERT_GE(times.size(), 2u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 0.032, 1e-6) << i;
    EXPECT_LT(times.back(), start + 1) << "follows the driver, not the clock";
}

TEST(EaseInEaseOutTest, SymmetricAndSlowAtTheEnds)
{
    EXPECT_NEAR(easeInEaseOut(0.5), 0.5, 1e-9);
    EXPECT_LT(easeInEaseOut(0.1), 0.1);
    EXPECT_GT(easeInEaseOut(0.9), 0.9);
    EXPECT_EQ(easeInEaseOut(-1), 0);
    EXPECT_EQ(easeInEaseOut(2), 1);
}

} // namespace

namespace {

struct PacerCase {
    const char* name;
    double refreshRate;
    std::int64_t slot; // ns
};

class FramePacerTest : public testing::TestWithParam<PacerCase> {};

// A burst of requests a few milliseconds apart, as an unpaced render loop
// makes them: one frame per slot, each early request told to wait until the
// slot ends, never longer.
TEST_P(FramePacerTest, BurstGetsOneFramePerSlot)
{
    const PacerCase& c = GetParam();
    ASSERT_EQ(FramePacer::slot(c.refreshRate), c.slot);
    FramePacer pacer;
    const std::int64_t t0 = 1'000'000'000;
    EXPECT_EQ(pacer.wait(t0, c.refreshRate), 0);
    EXPECT_EQ(pacer.wait(t0 + c.slot / 3, c.refreshRate), c.slot - c.slot / 3);
    EXPECT_EQ(pacer.wait(t0 + 2 * c.slot / 3, c.refreshRate), c.slot - 2 * c.slot / 3);
    // The slot's end starts the next frame, and the next slot counts from it.
    EXPECT_EQ(pacer.wait(t0 + c.slot, c.refreshRate), 0);
    EXPECT_EQ(pacer.wait(t0 + c.slot + 1, c.refreshRate), c.slot - 1);
    // A request long after the last frame starts at once.
    EXPECT_EQ(pacer.wait(t0 + 10 * c.slot, c.refreshRate), 0);

    int frames = 0;
    for (std::int64_t t = t0 + 20 * c.slot; t < t0 + 20 * c.slot + 500'000'000; t += 5'000'000)
        frames += pacer.wait(t, c.refreshRate) == 0 ? 1 : 0;
    // Half a second of requests every 5 ms: at most one frame per slot.
    EXPECT_LE(frames, 500'000'000 / c.slot + 1);
    EXPECT_GE(frames, 500'000'000 / c.slot / 2);
}

INSTANTIATE_TEST_SUITE_P(Rates, FramePacerTest,
                         testing::Values(PacerCase{"sixty", 60, 15'000'000},
                                         PacerCase{"oneTwenty", 120, 7'500'000},
                                         PacerCase{"unknown", 0, 15'000'000},
                                         PacerCase{"absurd", 1e9, 15'000'000},
                                         PacerCase{"notANumber", std::nan(""), 15'000'000}),
                         [](const testing::TestParamInfo<PacerCase>& info) { return std::string(info.param.name); });

TEST(FramePacerClockTest, ClockGoingBackStartsAFrame)
{
    FramePacer pacer;
    EXPECT_EQ(pacer.wait(2'000'000'000, 60), 0);
    // A time before the last frame cannot be measured against it.
    EXPECT_EQ(pacer.wait(1'000'000'000, 60), 0);
    EXPECT_GT(pacer.wait(1'001'000'000, 60), 0);
}

} // namespace
