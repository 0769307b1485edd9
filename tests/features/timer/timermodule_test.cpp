// The timer area on its own island: start-up reads the statistics and the
// length, the countdown runs on the clock, a dismissed completion readies
// the next work period.
#include "features/timer/timermodule.h"

#include "features/timer/focustimer.h"
#include "features/timer/qml/timermodel.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace tarvio;

namespace {

class TimerModuleTest : public testing::Test {
protected:
    test::TempFolder folder;
    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    std::unique_ptr<TimerModule> module;

    TimerModule& start()
    {
        module = std::make_unique<TimerModule>(clock, defaults, folder.paths(), island, TimerModule::Platform{});
        module->start();
        return *module;
    }
    FocusTimer& timer() { return module->focusTimer(); }
    void ticks(int n) { clock.advance(n * TimerModule::tickPeriod); }
    int timerSounds() const
    {
        int n = 0;
        for (const auto& [category, preview] : island.sounds)
            n += category == AlertSoundCategory::timers && !preview;
        return n;
    }
};

TEST_F(TimerModuleTest, FirstStartWithNothingStored)
{
    start();
    EXPECT_EQ(timer().statistics().total, 0);
    EXPECT_EQ(timer().statistics().today, 0);
    EXPECT_EQ(timer().statistics().streak, 0);
    EXPECT_TRUE(timer().statistics().history.empty());
    EXPECT_DOUBLE_EQ(timer().duration(), 15 * 60);
    EXPECT_DOUBLE_EQ(timer().remaining(), 15 * 60);
}

TEST_F(TimerModuleTest, TheLengthComesFromTheRecord)
{
    island.record.timerDurationMinutes = 40;
    start();
    EXPECT_DOUBLE_EQ(timer().duration(), 40 * 60);
    EXPECT_DOUBLE_EQ(timer().remaining(), 40 * 60);
}

struct FocusCase {
    const char* name;
    int lastDayOffset; // days before today; -1: no last day stored
    int today;
    int streak;
    int expectedToday;
    int expectedStreak;
    bool historyGainsLastDay;
};

class TimerModuleFocusStartup : public TimerModuleTest, public testing::WithParamInterface<FocusCase> {};

TEST_P(TimerModuleFocusStartup, CountersFollowTheLastFocusDay)
{
    const FocusCase& c = GetParam();
    defaults.setInteger("tarvio.focusTotal", 12);
    defaults.setInteger("tarvio.focusToday", c.today);
    defaults.setInteger("tarvio.focusStreak", c.streak);
    const QDateTime last = clock.now().addDays(-c.lastDayOffset);
    if (c.lastDayOffset >= 0)
        defaults.setDate("tarvio.lastFocusDay", last);

    start();
    EXPECT_EQ(timer().statistics().total, 12);
    EXPECT_EQ(timer().statistics().today, c.expectedToday);
    EXPECT_EQ(timer().statistics().streak, c.expectedStreak);
    EXPECT_EQ(timer().statistics().history.count(FocusTimer::focusDayKey(last)) == 1, c.historyGainsLastDay);
}

INSTANTIATE_TEST_SUITE_P(All, TimerModuleFocusStartup,
                         testing::Values(FocusCase{"today", 0, 3, 5, 3, 5, true},
                                         FocusCase{"today_without_sessions", 0, 0, 5, 0, 5, false},
                                         FocusCase{"yesterday", 1, 3, 5, 0, 5, false},
                                         FocusCase{"two_days_ago", 2, 3, 5, 0, 0, false},
                                         FocusCase{"never", -1, 3, 5, 0, 5, false}),
                         [](const testing::TestParamInfo<FocusCase>& i) { return std::string(i.param.name); });

TEST_F(TimerModuleTest, StoredValuesOfTheWrongTypeAreIgnored)
{
    defaults.setString("tarvio.focusTotal", "12");
    defaults.setValue("tarvio.focusHistory", DefaultsValue::dictionary({{"2026-01-01", 2}, {"2026-01-02", "3"}}));
    defaults.setString("tarvio.lastFocusDay", "yesterday");

    start();
    EXPECT_EQ(timer().statistics().total, 0);
    EXPECT_TRUE(timer().statistics().history.empty());
    EXPECT_FALSE(timer().statistics().lastFocusDay);
}

TEST_F(TimerModuleTest, PassedCountdownShowsZeroAndCompletesOnce)
{
    start();
    timer().startTimer();
    timer().setValues(timer().duration(), timer().remaining(), clock.now().addMSecs(700));
    ticks(1);
    EXPECT_NEAR(timer().remaining(), 0.2, 1e-9);
    EXPECT_EQ(timerSounds(), 0);
    ticks(1);
    EXPECT_EQ(timer().remaining(), 0);
    EXPECT_EQ(timerSounds(), 1);
    ASSERT_EQ(island.banners.size(), 1);
    EXPECT_EQ(island.banners.last().title, QStringLiteral("Timer complete"));
    EXPECT_FALSE(island.inputs.timerStarted);
    ticks(2);
    EXPECT_EQ(timerSounds(), 1);
}

TEST_F(TimerModuleTest, ANewDayClearsTodaysCountWithinAMinute)
{
    defaults.setInteger("tarvio.focusToday", 3);
    defaults.setInteger("tarvio.focusStreak", 4);
    defaults.setDate("tarvio.lastFocusDay", clock.now());
    start();
    ASSERT_EQ(timer().statistics().today, 3);
    clock.setWallClock(clock.now().addDays(1));
    clock.advance(TimerModule::rollOverPeriod);
    EXPECT_EQ(timer().statistics().today, 0);
    EXPECT_EQ(timer().statistics().streak, 4) << "yesterday's session keeps the streak";
}

TEST_F(TimerModuleTest, AtRestNothingTicksAndAStartedCountdownBringsTheTickBack)
{
    const std::size_t idle = clock.pendingCount();
    start();
    EXPECT_EQ(clock.pendingCount(), idle) << "no countdown and no count to reset";

    timer().setTimerDuration(1);
    timer().startTimer();
    ticks(1);
    EXPECT_NEAR(timer().remaining(), 59.5, 1e-9) << "the countdown ticks while it runs";
    ticks(119);
    EXPECT_EQ(timerSounds(), 1);
    EXPECT_EQ(clock.pendingCount(), idle) << "the completed countdown's tick is gone";
    timer().startTimer();
    EXPECT_EQ(clock.pendingCount(), idle + 1);
}

TEST_F(TimerModuleTest, ADismissedCompletionReadiesAWorkPeriodAndTellsTheTab)
{
    island.record.pomodoroWork = 30;
    start();
    timer().startTimer();
    int changes = 0;
    QObject::connect(&module->tab(), &TimerModel::changed, [&changes] { ++changes; });
    module->completionDismissed();
    EXPECT_EQ(timer().remaining(), 1800);
    EXPECT_EQ(timer().duration(), 1800);
    EXPECT_TRUE(timer().end()) << "a running countdown keeps its end";
    EXPECT_GE(changes, 1);
}

TEST_F(TimerModuleTest, WithoutInputThereAreNoEffectsOrTaps)
{
    start();
    module->startEffects();
    module->click();
    EXPECT_EQ(module->effects(), nullptr);
    EXPECT_EQ(module->knocks(), nullptr);
    module->stop();
}

} // namespace
