#include "model/islandmotion.h"
#include "model/tarviosettings.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tarvio;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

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
        {"speed not finite", "Calm", kNaN, false, false, P::close, 0.48 * 1.15, true},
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

} // namespace
