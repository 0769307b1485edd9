#include "app/shell/recoverywatchdog.h"
#include "platform/fake/fakeclock.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

using namespace tarvio;

namespace {

TEST(RecoveryHeartbeatTest, SendWaitHungAndTickGap)
{
    RecoveryHeartbeat h;
    EXPECT_EQ(h.tick(10).kind, RecoveryHeartbeat::Kind::send);
    EXPECT_EQ(h.tick(11).kind, RecoveryHeartbeat::Kind::waiting);
    RecoveryHeartbeat steady;
    steady.tick(0);
    RecoveryHeartbeat::Action last{};
    for (int t = 1; t <= 12; ++t)
        last = steady.tick(t);
    EXPECT_EQ(last.kind, RecoveryHeartbeat::Kind::hung);
    EXPECT_EQ(last.elapsed, 12);

    // A gap of more than 3 s between ticks forgets the outstanding ping.
    RecoveryHeartbeat gap;
    gap.tick(0);
    gap.tick(1);
    EXPECT_EQ(gap.tick(5).kind, RecoveryHeartbeat::Kind::send);
}

// The watchdog's thread and the main thread are two queues the test runs
// by hand; a "hung" main thread is a queue nobody runs.
class RecoveryWatchdogTest : public testing::Test {
protected:
    RecoveryWatchdogTest()
    {
        RecoveryWatchdog::Hooks hooks;
        hooks.clock = &clock;
        hooks.postToWatchdog = [this](std::function<void()> fn) { watchdogQueue.push_back(std::move(fn)); };
        hooks.postToMain = [this](std::function<void()> fn) { mainQueue.push_back(std::move(fn)); };
        hooks.relaunch = [this] {
            ++relaunches;
            return relaunchSucceeds;
        };
        hooks.endProcess = [this] { ++ended; };
        watchdog = std::make_unique<RecoveryWatchdog>(hooks);
    }
    static void run(std::deque<std::function<void()>>& q)
    {
        while (!q.empty()) {
            auto fn = std::move(q.front());
            q.pop_front();
            fn();
        }
    }
    // Advances one second; the main thread answers when it is alive.
    void second(bool mainAlive)
    {
        run(watchdogQueue);
        clock.advance(1.0);
        if (mainAlive)
            run(mainQueue);
        run(watchdogQueue);
    }

    FakeClock clock;
    std::deque<std::function<void()>> watchdogQueue;
    std::deque<std::function<void()>> mainQueue;
    int relaunches = 0;
    int ended = 0;
    bool relaunchSucceeds = true;
    std::unique_ptr<RecoveryWatchdog> watchdog;
};

TEST_F(RecoveryWatchdogTest, HungMainThreadRelaunchesAfterTwelveSeconds)
{
    watchdog->start(true);
    for (int i = 0; i < 12; ++i)
        second(false);
    EXPECT_EQ(relaunches, 0);
    second(false);
    EXPECT_EQ(relaunches, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(RecoveryWatchdogTest, SlowButAnsweringMainThreadIsKept)
{
    watchdog->start(true);
    for (int i = 0; i < 11; ++i)
        second(false);
    second(true); // answers after 11 s
    for (int i = 0; i < 30; ++i)
        second(true);
    EXPECT_EQ(relaunches, 0);
}

TEST_F(RecoveryWatchdogTest, DisabledNeverRelaunchesAndEnablingStartsFresh)
{
    watchdog->start(false);
    for (int i = 0; i < 60; ++i)
        second(false);
    EXPECT_EQ(relaunches, 0);
    watchdog->setEnabled(true);
    for (int i = 0; i < 12; ++i)
        second(false);
    EXPECT_EQ(relaunches, 0);
    second(false);
    EXPECT_EQ(relaunches, 1);
}

TEST_F(RecoveryWatchdogTest, FailedRelaunchTriesAgainLater)
{
    relaunchSucceeds = false;
    watchdog->start(true);
    for (int i = 0; i < 13; ++i)
        second(false);
    ASSERT_EQ(relaunches, 1);
    EXPECT_EQ(ended, 0);
    for (int i = 0; i < 12; ++i)
        second(false);
    EXPECT_EQ(relaunches, 1);
    second(false);
    EXPECT_EQ(relaunches, 2);
}

TEST_F(RecoveryWatchdogTest, StopCancelsTheTimer)
{
    watchdog->start(true);
    run(watchdogQueue);
    watchdog->stop();
    run(watchdogQueue);
    EXPECT_EQ(clock.pendingCount(), 0u);
}

// With the main loop's own report the watchdog keeps no timer while the
// main thread waits, and counts only one unbroken stretch of work.
class QuietWatchdogTest : public testing::Test {
protected:
    QuietWatchdogTest()
    {
        RecoveryWatchdog::Hooks hooks;
        hooks.clock = &clock;
        hooks.postToWatchdog = [this](std::function<void()> fn) { queue.push_back(std::move(fn)); };
        hooks.postToMain = [this](std::function<void()>) { ++postedToMain; };
        hooks.relaunch = [this] {
            ++relaunches;
            return true;
        };
        hooks.endProcess = [] {};
        hooks.mainBusySeconds = [this]() -> std::optional<double> {
            if (!wokeAt)
                return std::nullopt;
            return clock.monotonicSeconds() - *wokeAt;
        };
        watchdog = std::make_unique<RecoveryWatchdog>(hooks);
    }
    void run()
    {
        while (!queue.empty()) {
            auto fn = std::move(queue.front());
            queue.pop_front();
            fn();
        }
    }
    void wake()
    {
        wokeAt = clock.monotonicSeconds();
        watchdog->mainWoke();
        run();
    }
    void wait() { wokeAt.reset(); }
    void pass(double seconds)
    {
        clock.advance(seconds);
        run();
    }

    FakeClock clock;
    std::deque<std::function<void()>> queue;
    std::optional<double> wokeAt; // nothing: the main loop waits
    int relaunches = 0;
    int postedToMain = 0;
    std::unique_ptr<RecoveryWatchdog> watchdog;
};

TEST_F(QuietWatchdogTest, SleepsWhileTheMainThreadWaitsAndLooksAgainWhenItWakes)
{
    watchdog->start(true);
    run();
    EXPECT_EQ(clock.pendingCount(), 0u);
    for (int i = 0; i < 20; ++i) {
        wake();
        EXPECT_EQ(clock.pendingCount(), 1u);
        watchdog->mainWoke(); // awake already: nothing posted
        EXPECT_TRUE(queue.empty());
        pass(0.01);
        wait();
        pass(RecoveryWatchdog::hangSeconds);
        EXPECT_EQ(clock.pendingCount(), 0u);
    }
    EXPECT_EQ(relaunches, 0);
    EXPECT_EQ(postedToMain, 0);
}

TEST_F(QuietWatchdogTest, OnlyOneUnbrokenStretchOfTwelveSecondsIsAHang)
{
    watchdog->start(true);
    run();
    // Busy 5 s, waits, busy again from 11 s on: hung 12 s after that wake.
    wake();
    pass(5);
    wait();
    pass(6);
    wake();
    pass(11.9);
    EXPECT_EQ(relaunches, 0);
    pass(0.2);
    EXPECT_EQ(relaunches, 1);
}

TEST_F(QuietWatchdogTest, DisabledItNeverLooksAndEnabledItLooksAtTheNextWake)
{
    watchdog->start(false);
    run();
    wake();
    pass(60);
    EXPECT_EQ(relaunches, 0);
    EXPECT_EQ(clock.pendingCount(), 0u);
    wait();
    watchdog->setEnabled(true);
    run();
    EXPECT_EQ(clock.pendingCount(), 0u);
    wake();
    pass(RecoveryWatchdog::hangSeconds + 0.1);
    EXPECT_EQ(relaunches, 1);
}

TEST_F(QuietWatchdogTest, StopCancelsItsLook)
{
    watchdog->start(true);
    run();
    wake();
    watchdog->stop();
    run();
    EXPECT_EQ(clock.pendingCount(), 0u);
    wait();
    wake();
    pass(30);
    EXPECT_EQ(relaunches, 0);
}

} // namespace
