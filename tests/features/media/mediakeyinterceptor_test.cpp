// Taking the volume, mute and brightness keys: which keys, the retry while
// another program holds one, presses handed to the island and the releases
// that follow them.
#include "features/media/mediakeyinterceptor.h"
#include "model/tarviosettings.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakemediakeys.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

using Keys = std::set<int>;

TEST(MediaKeysWantedTest, FollowTheDisplaysTheLockAndTheBacklight)
{
    TarvioSettings both;
    TarvioSettings volumeOnly;
    volumeOnly.showBrightnessHUD = false;
    TarvioSettings brightnessOnly;
    brightnessOnly.showVolumeHUD = false;
    const Keys volume{0, 1, 7}, brightness{2, 3}, all{0, 1, 2, 3, 7};
    const struct {
        const TarvioSettings& settings;
        bool locked, cleaning, backlight;
        Keys keys;
    } cases[] = {
        {both, false, false, true, all},
        {both, false, false, false, volume},
        {volumeOnly, false, false, true, volume},
        {brightnessOnly, false, false, true, brightness},
        {both, true, false, true, {}},
        {both, false, true, true, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wantedMediaKeys(c.settings, c.locked, c.cleaning, c.backlight), c.keys);
}

class MediaKeyInterceptorTest : public testing::Test {
protected:
    MediaKeyInterceptor::Host host()
    {
        return {.wantedKeys = [this] { return wanted; },
                .handle = [this](int code) {
                    handled.push_back(code);
                    return accept;
                }};
    }

    FakeClock clock;
    FakeMediaKeys keys;
    Keys wanted{0, 1, 7};
    bool accept = true;
    std::vector<int> handled;
    MediaKeyInterceptor interceptor{clock, keys, host()};
};

TEST_F(MediaKeyInterceptorTest, PressesReachTheIslandAndTheirReleasesAreForgotten)
{
    EXPECT_EQ(interceptor.state(), MediaKeyInterceptor::State::stopped);
    EXPECT_FALSE(keys.press(0)) << "nothing is held before start";
    interceptor.start();
    interceptor.start();
    EXPECT_EQ(interceptor.state(), MediaKeyInterceptor::State::intercepting);
    EXPECT_EQ(keys.held, wanted);
    ASSERT_TRUE(keys.press(0));
    ASSERT_TRUE(keys.press(0)) << "a held key repeats";
    EXPECT_EQ(handled, (std::vector<int>{0, 0}));
    EXPECT_EQ(interceptor.interceptedKeys(), Keys{0});
    keys.press(0, false);
    EXPECT_TRUE(interceptor.interceptedKeys().empty());
    EXPECT_FALSE(keys.press(2)) << "brightness is not taken without being wanted";

    // One retry timer for both starts: one take a second once all are held.
    const int takes = keys.takeCalls;
    clock.advance(3.0);
    EXPECT_EQ(keys.takeCalls, takes);
}

TEST_F(MediaKeyInterceptorTest, AKeyAnotherProgramHoldsIsAskedForEverySecond)
{
    keys.busy = {1};
    interceptor.start();
    EXPECT_EQ(interceptor.state(), MediaKeyInterceptor::State::waiting);
    EXPECT_EQ(keys.held, (Keys{0, 7}));
    keys.busy.clear();
    clock.advance(0.5);
    EXPECT_EQ(interceptor.state(), MediaKeyInterceptor::State::waiting);
    clock.advance(0.6);
    EXPECT_EQ(interceptor.state(), MediaKeyInterceptor::State::intercepting);
    EXPECT_EQ(keys.held, wanted);
}

TEST_F(MediaKeyInterceptorTest, KeysGoBackWhenTheIslandNoLongerWantsThemOrStops)
{
    interceptor.start();
    keys.press(7);
    ASSERT_EQ(interceptor.interceptedKeys(), Keys{7});
    // The screen locks: every key goes back within a second, and a press
    // whose release will never come is forgotten.
    wanted.clear();
    clock.advance(1.0);
    EXPECT_TRUE(keys.held.empty());
    EXPECT_TRUE(interceptor.interceptedKeys().empty());
    EXPECT_EQ(interceptor.state(), MediaKeyInterceptor::State::intercepting);

    wanted = {0, 1, 7};
    clock.advance(1.0);
    keys.press(0);
    interceptor.stop();
    EXPECT_EQ(interceptor.state(), MediaKeyInterceptor::State::stopped);
    EXPECT_TRUE(keys.held.empty()) << "stop lets every key go";
    EXPECT_TRUE(interceptor.interceptedKeys().empty());
    const int takes = keys.takeCalls;
    clock.advance(5.0);
    EXPECT_EQ(keys.takeCalls, takes) << "no retries after stop";
}

TEST(MediaKeyInterceptorWatchTest, ToldOfChangesItLooksOnlyWhenToldOrWhileAKeyIsHeldElsewhere)
{
    FakeClock clock;
    FakeMediaKeys keys;
    Keys wanted{0, 1, 7};
    int looks = 0;
    std::function<void()> told;
    MediaKeyInterceptor interceptor(clock, keys,
                                    {.wantedKeys =
                                         [&] {
                                             ++looks;
                                             return wanted;
                                         },
                                     .handle = [](int) { return true; },
                                     .watch = [&](std::function<void()> changed) { told = std::move(changed); }});
    interceptor.start();
    ASSERT_TRUE(told);
    ASSERT_EQ(interceptor.state(), MediaKeyInterceptor::State::intercepting);
    const int looksAtRest = looks;
    clock.advance(10.0);
    EXPECT_EQ(looks, looksAtRest) << "looked with nothing changed";

    // The screen locks: the keys go back at once.
    wanted.clear();
    told();
    EXPECT_TRUE(keys.held.empty());

    // A key held elsewhere is asked for every second until it is ours.
    keys.busy = {1};
    wanted = {0, 1, 7};
    told();
    EXPECT_EQ(interceptor.state(), MediaKeyInterceptor::State::waiting);
    keys.busy.clear();
    clock.advance(MediaKeyInterceptor::retryInterval);
    EXPECT_EQ(keys.held, wanted);
    const int looksHeld = looks;
    clock.advance(10.0);
    EXPECT_EQ(looks, looksHeld);

    interceptor.stop();
    told();
    EXPECT_TRUE(keys.held.empty()) << "a stopped interceptor takes nothing when told";
}

TEST_F(MediaKeyInterceptorTest, ADeclinedPressIsNotCountedAsIntercepted)
{
    accept = false;
    interceptor.start();
    keys.press(0);
    EXPECT_EQ(handled, std::vector<int>{0});
    EXPECT_TRUE(interceptor.interceptedKeys().empty());
}

} // namespace
