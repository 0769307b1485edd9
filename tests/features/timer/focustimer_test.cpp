// The timer with Pomodoro and focus statistics against plain state and the fake clock.
#include "features/timer/focustimer.h"
#include <nlohmann/json.hpp>
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class FocusTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("TZ", "UTC");
        tzset();
        island.expanded = true;
    }
    FakeIslandContext island;
    FocusTimer timer{clock, defaults, island, FocusTimer::Host{
                                          .activity = [this] { return state; },
                                          .setActivity = [this](const TimerState& t) { state = t; },
                                          .bannerActivityWidth = [] { return 290.0; },
                                          .closeTimerPreview = {},
                                      }};
    // The tick's countdown.
    void run(double seconds)
    {
        clock.advance(seconds);
        if (state.end) {
            timer.setTimer([&] {
                TimerState t = state;
                t.remaining = std::max(0.0, clock.now().msecsTo(*state.end) / 1000.0);
                return t;
            }());
            if (state.remaining == 0)
                timer.completeTimer();
        }
    }
    void finishPhase() { run(state.remaining + 1); }

    FakeClock clock;
    MemoryDefaults defaults;
    TimerState state;
    TarvioSettings& settings = island.record;
    QList<IslandBanner>& banners = island.banners;
    int& dismissals = island.dismissals;
    const FocusStatistics& stats = timer.statistics();
};

TEST_F(FocusTimerTest, PauseKeepsTheExactRemainderAndAPlainEndRunsTheFullLengthAgain)
{
    timer.setTimerDuration(1);
    timer.startTimer();
    run(49.6);
    timer.pauseTimer();
    EXPECT_NEAR(state.remaining, 10.4, 1e-9);
    timer.startTimer();
    run(10.4);
    EXPECT_FALSE(state.started);
    ASSERT_EQ(banners.size(), 1);
    EXPECT_EQ(banners[0].title, "Timer complete");
    EXPECT_EQ(banners[0].replacingActivityWidth, 290.0);
    timer.startTimer();
    EXPECT_EQ(clock.now().secsTo(*state.end), 60);
}

TEST_F(FocusTimerTest, ExtendOnlyWhileStarted)
{
    timer.extendTimer();
    EXPECT_EQ(state.duration, 900);
    timer.startTimer();
    timer.pauseTimer();
    timer.extendTimer();
    EXPECT_EQ(state.remaining, 960);
    EXPECT_EQ(state.duration, 960);
}

TEST_F(FocusTimerTest, PomodoroCycleCountsFocusOnceAndFiveMoreMinutesKeepThePhase)
{
    timer.startOrOpenPomodoro();
    finishPhase();
    ASSERT_EQ(state.completion, PomodoroCompletion::focus);
    EXPECT_EQ(stats.total, 1);
    EXPECT_EQ(banners.last().title, "Focus complete");
    EXPECT_TRUE(banners.last().persistent);

    timer.continuePomodoroWithFocus(); // nothing to extend into: completion cleared by start
    timer.resetTimer();
    timer.startOrOpenPomodoro();
    finishPhase();
    EXPECT_EQ(stats.total, 2);

    // "Five more minutes" of focus ends without a second count.
    state.completion = PomodoroCompletion::focus;
    timer.extendCompletedPomodoro();
    EXPECT_EQ(state.duration, 300);
    finishPhase();
    EXPECT_EQ(stats.total, 2);

    // Take a break, then extend it: still break time.
    timer.continuePomodoroWithBreak();
    EXPECT_TRUE(state.isBreak);
    finishPhase();
    EXPECT_EQ(banners.last().title, "Break complete");
    banners.last().secondaryAction(); // Five more minutes
    EXPECT_TRUE(state.isBreak);
    EXPECT_EQ(state.duration, 300);
    EXPECT_EQ(dismissals, 1);
    finishPhase();
    EXPECT_EQ(banners.last().title, "Break complete");
    timer.continuePomodoroWithBreak(); // only after focus
    EXPECT_FALSE(state.started);
}

TEST_F(FocusTimerTest, PomodoroDoesNotTakeOverAPlainTimer)
{
    timer.startTimer();
    timer.startOrOpenPomodoro();
    EXPECT_FALSE(state.pomodoro);
}

struct BreakCase {
    const char* name;
    double every;
    int total;
    double minutes;
};

class LongBreakTest : public FocusTimerTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(LongBreakTest, LongBreakFollowsEveryNthRecordedSession)
{
    settings.pomodoroLongBreakEvery = GetParam().every;
    FocusStatistics s = stats;
    s.total = GetParam().total;
    timer.setStatistics(s);
    EXPECT_EQ(timer.nextPomodoroBreakMinutes(), GetParam().minutes);
}

INSTANTIATE_TEST_SUITE_P(Breaks, LongBreakTest,
                         ::testing::Values(BreakCase{"eighthOfFour", 4, 8, 15}, BreakCase{"fifthOfFour", 4, 5, 5},
                                           BreakCase{"everyZero", 0, 3, 15}, BreakCase{"everyOne", 1, 1, 15},
                                           BreakCase{"noSessionYet", 4, 0, 5}, BreakCase{"fractionDropped", 2.9, 3, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusTimerTest, UnreadableHistoryIsSetAsideBeforeItIsWrittenAnew)
{
    for (const DefaultsValue& bad : {DefaultsValue::dictionary({{"2026-01-01", 2}, {"2026-01-02", "3"}}),
                                     DefaultsValue::string("not a history")}) {
        defaults.remove("tarvio.focusHistory.unreadable");
        defaults.setValue("tarvio.focusHistory", bad);
        timer.loadStatistics();
        EXPECT_TRUE(stats.history.empty());
        timer.recordFocusSession();
        EXPECT_EQ(defaults.value("tarvio.focusHistory.unreadable"), bad);
        ASSERT_TRUE(defaults.value("tarvio.focusHistory")->toDictionary());
        EXPECT_EQ(defaults.value("tarvio.focusHistory")->toDictionary()->size(), 1u);
        // Set aside once: later sessions write over our own value only.
        timer.recordFocusSession();
        EXPECT_EQ(defaults.value("tarvio.focusHistory.unreadable"), bad);
        EXPECT_FALSE(defaults.contains("tarvio.focusHistory.unreadable.2"));
    }
}

TEST_F(FocusTimerTest, StreaksAndDayKeysFollowTheCalendar)
{
    timer.recordFocusSession();
    timer.recordFocusSession();
    EXPECT_EQ(stats.today, 2);
    EXPECT_EQ(stats.streak, 1);
    clock.advance(86'400);
    timer.recordFocusSession();
    EXPECT_EQ(stats.streak, 2);
    EXPECT_EQ(stats.today, 1);
    clock.advance(2 * 86'400);
    timer.recordFocusSession();
    EXPECT_EQ(stats.streak, 1);
    EXPECT_EQ(stats.total, 4);

    EXPECT_EQ(defaults.integerValue("tarvio.focusTotal"), 4);
    EXPECT_EQ(defaults.integerValue("tarvio.focusStreak"), 1);
    EXPECT_EQ(defaults.dateValue("tarvio.lastFocusDay"), clock.now());
    const auto history = defaults.value("tarvio.focusHistory")->toDictionary();
    ASSERT_TRUE(history);
    EXPECT_EQ((*history)["2026-01-05"], 2);
    EXPECT_EQ((*history)["2026-01-08"], 1);

    const auto week = timer.focusWeek();
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week.back().count, 1);
    EXPECT_EQ(week[3].count, 2); // three days back
    EXPECT_EQ(week[4].count, 1);
    EXPECT_EQ(week[5].count, 0);
}

TEST_F(FocusTimerTest, HistoryKeepsNinetyDays)
{
    FocusStatistics s = stats;
    s.history = {{"2025-10-06", 1}, {"2025-10-07", 2}, {"2020-01-01", 9}};
    timer.setStatistics(s);
    timer.recordFocusSession(); // 2026-01-05; 90 days back is 2025-10-07
    EXPECT_EQ(stats.history.size(), 2u);
    EXPECT_EQ(stats.history.count("2025-10-07"), 1u);
}

} // namespace
