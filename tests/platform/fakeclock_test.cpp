#include "platform/fake/fakeclock.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tarvio;

TEST(FakeClockTest, RunsDueCallsInTimeOrderAndHonoursCancel)
{
    FakeClock clock;
    std::vector<int> order;
    clock.after(2, [&] { order.push_back(2); });
    clock.after(1, [&] { order.push_back(1); });
    const auto cancelled = clock.after(1.5, [&] { order.push_back(99); });
    clock.cancel(cancelled);
    clock.advance(1.9);
    EXPECT_EQ(order, (std::vector<int>{1}));
    clock.advance(0.1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(FakeClockTest, RepeatsAndNestedSchedulingSeeTheirOwnTime)
{
    FakeClock clock;
    const QDateTime start = clock.now();
    std::vector<double> ticks;
    const auto id = clock.every(0.5, [&] { ticks.push_back(clock.monotonicSeconds()); });
    double nestedAt = -1;
    clock.after(1, [&] { clock.after(0.25, [&] { nestedAt = clock.monotonicSeconds(); }); });
    clock.advance(2);
    EXPECT_EQ(ticks, (std::vector<double>{0.5, 1.0, 1.5, 2.0}));
    EXPECT_DOUBLE_EQ(nestedAt, 1.25);
    EXPECT_EQ(start.msecsTo(clock.now()), 2000);
    clock.cancel(id);
    clock.advance(5);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST(ClockTaskTest, StartingAgainCancelsThePredecessor)
{
    FakeClock clock;
    int fired = 0;
    {
        ClockTask task;
        task.start(clock, 1, [&] { fired += 1; });
        task.start(clock, 1, [&] { fired += 10; });
        clock.advance(1);
        EXPECT_FALSE(task.isActive());
        task.start(clock, 1, [&] { fired += 100; });
    }
    clock.advance(5);
    EXPECT_EQ(fired, 10);
}

TEST(ClockTaskTest, MovingADeadlineKeepsItsCallUnlessItMovesPastTheSlack)
{
    FakeClock clock;
    std::vector<double> fired;
    ClockTask task;
    const auto at = [&] { fired.push_back(clock.monotonicSeconds()); };
    task.moveTo(clock, 1.0, 0.01, at);
    clock.advance(0.5);
    task.moveTo(clock, 0.505, 0.01, at); // due 1.005: within the slack, kept
    clock.advance(0.501);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_DOUBLE_EQ(fired[0], 1.0);

    task.moveTo(clock, 1.0, 0.01, at); // due 2.001
    clock.advance(0.5);
    task.moveTo(clock, 1.0, 0.01, at); // due 2.501: moved
    clock.advance(1.0);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_NEAR(fired[1], 2.501, 1e-9);
    EXPECT_EQ(clock.pendingCount(), 0u);
}
