#include "model/islandmotion.h"
#include "model/tarviosettings.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tarvio;

namespace {

constexpr double kMotionNaN = std::numeric_limits<double>::quiet_NaN();

struct MotionCase {
    const char* name;
    const char* feel;
    double speed;
    bool reduce;
    bool custom;
    IslandMotionPhase phase;
    double duration;
    bool eased;
};

TEST(IslandMotion, SettleTimes)
{
    using P = IslandMotionPhase;
    const MotionCase cases[] = {
        {"calm open", "Calm", 1, false, false, P::open, 0.66 * 1.3 / 0.92, false},
        {"calm close is eased", "Calm", 1, false, false, P::close, 0.48 * 1.15, true},
        {"snappy hover", "Snappy", 1, false, false, P::hover, 0.3 * 1.15, false},
        {"twice as fast", "Snappy", 2, false, false, P::hover, 0.3 * 1.15 / 2, false},
        {"speed below the floor", "Calm", 0.5, false, false, P::close, 0.48 * 1.15 / 0.6, true},
        {"speed not finite", "Calm", kMotionNaN, false, false, P::close, 0.48 * 1.15, true},
        {"unknown feel is calm", "snappy", 1, false, false, P::close, 0.48 * 1.15, true},
        {"bouncy morph", "Bouncy", 1, false, false, P::morph, 0.34 * 1.3 / 0.6, false},
        {"reduced open", "Bouncy", 2, true, false, P::open, 0.2, false},
        {"reduced close", "Calm", 1, true, false, P::close, 0.14, true},
        {"reduced morph", "Calm", 1, true, false, P::morph, 0.16, false},
        {"custom close is a spring", "Calm", 1, false, true, P::close, 0.28 * 1.15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TarvioSettings s;
        s.animationFeel = c.feel;
        s.animationSpeed = c.speed;
        s.reduceMotion = c.reduce;
        s.customSprings = c.custom;
        const IslandMotion m = islandMotion(s, c.phase);
        EXPECT_NEAR(m.duration(), c.duration, 1e-9);
        EXPECT_EQ(m.eased, c.eased);
    }
}

TEST(IslandMotion, CustomMorphDampingAndTheFactorCap)
{
    TarvioSettings s;
    s.customSprings = true;
    s.contentDamping = 0.6;
    EXPECT_DOUBLE_EQ(islandMotion(s, IslandMotionPhase::morph).damping, 0.55);
    s.contentDamping = 0.9;
    EXPECT_NEAR(islandMotion(s, IslandMotionPhase::morph).damping, 0.7, 1e-12);
    s.openDamping = 0.2;
    s.openResponse = 0.5;
    s.animationSpeed = 1;
    EXPECT_DOUBLE_EQ(islandMotion(s, IslandMotionPhase::open).duration(), 0.5 * 6);
    s.openDamping = 0.999;
    EXPECT_DOUBLE_EQ(islandMotion(s, IslandMotionPhase::open).duration(), 0.5 * 1.15);
}

IslandMotion motionFor(const char* feel, IslandMotionPhase phase, bool reduce = false, double speed = 1)
{
    TarvioSettings s;
    s.animationFeel = feel;
    s.reduceMotion = reduce;
    s.animationSpeed = speed;
    return islandMotion(s, phase);
}

struct MotionProgressCase {
    const char* name;
    IslandMotion motion;
    double t;
    double progress;
};

class IslandMotionProgress : public testing::TestWithParam<MotionProgressCase> {};

TEST_P(IslandMotionProgress, AtChosenPoints)
{
    const MotionProgressCase& c = GetParam();
    EXPECT_NEAR(c.motion.progress(c.t), c.progress, 1e-4);
}

using P = IslandMotionPhase;
INSTANTIATE_TEST_SUITE_P(
    Points, IslandMotionProgress,
    testing::Values(MotionProgressCase{"eased_half_way", motionFor("Calm", P::close), 0.5, 0.5},
                    MotionProgressCase{"eased_quarter_is_smoothstep", motionFor("Calm", P::close), 0.25, 0.15625},
                    MotionProgressCase{"reduced_half_way", motionFor("Calm", P::open, true), 0.5, 0.6846},
                    MotionProgressCase{"reduced_quarter", motionFor("Calm", P::open, true), 0.25, 0.3781},
                    MotionProgressCase{"reduced_close_is_ease_out_too", motionFor("Calm", P::close, true), 0.5, 0.6846},
                    MotionProgressCase{"bouncy_open_capped", motionFor("Bouncy", P::open), 0.25, 1.12},
                    MotionProgressCase{"before_the_start", motionFor("Bouncy", P::open), -0.1, 0},
                    MotionProgressCase{"not_a_number", motionFor("Calm", P::hover), kMotionNaN, 0},
                    MotionProgressCase{"spring_at_the_end", motionFor("Bouncy", P::morph), 1, 1},
                    MotionProgressCase{"eased_at_the_end", motionFor("Calm", P::close), 1, 1},
                    MotionProgressCase{"reduced_at_the_end", motionFor("Calm", P::morph, true), 1, 1},
                    MotionProgressCase{"after_the_end", motionFor("Snappy", P::hover), 7, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IslandMotion, EveryCurveStaysInItsBoundsAndMeetsItsEnd)
{
    for (const char* feel : {"Calm", "Snappy", "Bouncy"}) {
        for (int phase = 0; phase < 6; ++phase) {
            for (double speed : {0.6, 1.0, 2.0}) {
                const IslandMotion m = motionFor(feel, static_cast<P>(phase), false, speed);
                SCOPED_TRACE(testing::Message() << feel << " phase " << phase << " speed " << speed);
                for (double t = 0; t < 1; t += 0.01) {
                    EXPECT_GE(m.progress(t), 0);
                    EXPECT_LE(m.progress(t), 1.12);
                }
                // No jump at the end: the normalised spring is 1 at t = 1.
                EXPECT_NEAR(m.progress(0.999), 1, 0.02);
            }
        }
    }
    // A critically damped spring never passes its target; a bouncy one does.
    double peak = 0;
    const IslandMotion bouncy = motionFor("Bouncy", P::open);
    const IslandMotion calm = motionFor("Calm", P::hover);
    for (double t = 0; t < 1; t += 0.005) {
        peak = std::max(peak, bouncy.progress(t));
        EXPECT_LE(calm.progress(t), 1 + 1e-9);
    }
    EXPECT_GT(peak, 1.05);
}

TEST(IslandMotion, AnimationKindsAndWhatTheyCarry)
{
    using K = IslandAnimation::Kind;
    const IslandAnimation reduced = motionFor("Bouncy", P::interactive, true, 2).animation();
    EXPECT_EQ(reduced.kind, K::easeOut);
    EXPECT_DOUBLE_EQ(reduced.duration, 0.1);
    EXPECT_DOUBLE_EQ(reduced.speed, 1) << "the speed is not applied to the short ease-out";

    const IslandAnimation eased = motionFor("Calm", P::close, false, 2).animation();
    EXPECT_EQ(eased.kind, K::timingCurve);
    EXPECT_NEAR(eased.duration, 0.48 * 1.15 / 2, 1e-12);
    EXPECT_DOUBLE_EQ(eased.speed, 1) << "the speed is already in the duration";

    const IslandAnimation interactive = motionFor("Snappy", P::interactive, false, 1.5).animation();
    EXPECT_EQ(interactive.kind, K::interactiveSpring);
    EXPECT_DOUBLE_EQ(interactive.blendDuration, 0.25);
    EXPECT_DOUBLE_EQ(interactive.speed, 1.5);
    EXPECT_DOUBLE_EQ(interactive.response, 0.38);
    EXPECT_DOUBLE_EQ(interactive.damping, 0.8);

    const IslandAnimation spring = motionFor("Bouncy", P::hover).animation();
    EXPECT_EQ(spring.kind, K::spring);
    EXPECT_DOUBLE_EQ(spring.blendDuration, 0);
    EXPECT_DOUBLE_EQ(spring.response, 0.28);
    EXPECT_DOUBLE_EQ(spring.damping, 0.7);
}

TEST(IslandMotion, OutOfRangeCustomValuesAreClamped)
{
    TarvioSettings s;
    s.customSprings = true;
    s.hoverResponse = 9;
    s.hoverDamping = 0;
    const IslandMotion m = islandMotion(s, P::hover);
    EXPECT_DOUBLE_EQ(m.response, 2);
    EXPECT_DOUBLE_EQ(m.damping, 0.05);
    s.hoverResponse = kMotionNaN;
    s.hoverDamping = kMotionNaN;
    const IslandMotion fallback = islandMotion(s, P::hover);
    EXPECT_DOUBLE_EQ(fallback.response, 0.42);
    EXPECT_DOUBLE_EQ(fallback.damping, 1.0);
    EXPECT_FALSE(fallback.eased);
    EXPECT_TRUE(islandMotion(s, P::interactive).interactive);
}

} // namespace
