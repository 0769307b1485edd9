#include "features/timer/focustimer.h"
#include "features/timer/qml/timermodel.h"
#include "features/timer/timermodule.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QImage>
#include <QUrl>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class TimerModelTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    MemoryDefaults defaults;
    FakeClock clock;
    FakeIslandContext island;
    TimerModule module{clock, defaults, folder.paths(), island, {}};
    TimerModel& timer = module.tab();

    void SetUp() override { module.start(); }
    void pomodoro(bool on)
    {
        TimerState t = module.focusTimer().timer();
        t.pomodoro = on;
        module.focusTimer().setTimer(t);
    }
};

} // namespace

TEST_F(TimerModelTest, ModeSwitchSetsTheLengthAndStartingHidesIt)
{
    island.updateSettings([](TarvioSettings& s) {
        s.timerDurationMinutes = 40;
        s.pomodoroWork = 50;
    });
    timer.chooseMode(QStringLiteral("Pomodoro"));
    EXPECT_EQ(timer.face(), QStringLiteral("pomodoroSetup"));
    EXPECT_DOUBLE_EQ(timer.duration(), 3000);
    timer.chooseMode(QStringLiteral("Standard"));
    EXPECT_EQ(timer.face(), QStringLiteral("timerSetup"));
    EXPECT_DOUBLE_EQ(timer.duration(), 900);
    EXPECT_TRUE(timer.modeSwitchShown());

    timer.startPreset(2);
    EXPECT_EQ(timer.face(), QStringLiteral("runningTimer"));
    EXPECT_FALSE(timer.modeSwitchShown());
    timer.pauseOrResume();
    EXPECT_TRUE(timer.paused());
    EXPECT_FALSE(timer.modeSwitchShown());
    EXPECT_EQ(timer.statusText(), QStringLiteral("Paused"));
    timer.reset();
    EXPECT_TRUE(timer.modeSwitchShown());
    EXPECT_EQ(timer.face(), QStringLiteral("timerSetup"));
}

TEST_F(TimerModelTest, CardsStartTheirPhaseAndTheCompletedCardContinues)
{
    island.updateSettings([](TarvioSettings& s) {
        s.pomodoroWork = 25.9;
        s.pomodoroBreak = 7.5;
    });
    pomodoro(true);
    const QVariantList cards = timer.cards();
    EXPECT_EQ(cards[0].toMap()[QStringLiteral("length")], QStringLiteral("25 min"));
    EXPECT_EQ(cards[0].toMap()[QStringLiteral("accessibility")], QStringLiteral("Focus, Deep work, 25 min"));
    timer.startCard(true);
    EXPECT_TRUE(timer.isBreak());
    EXPECT_DOUBLE_EQ(timer.duration(), 450);
    EXPECT_EQ(timer.accent(), QStringLiteral("#64d2ff"));
    timer.reset();
    timer.startCard(false);
    EXPECT_FALSE(timer.isBreak());
    EXPECT_DOUBLE_EQ(timer.duration(), 1554);
    EXPECT_EQ(timer.face(), QStringLiteral("runningPomodoro"));

    // The running face counts down from the end at its own redraws.
    timer.holdTimeline(true);
    clock.advance(1553.8);
    EXPECT_EQ(timer.clockText(), QStringLiteral("0:01"));
    clock.advance(1);
    EXPECT_EQ(timer.face(), QStringLiteral("completed"));
    EXPECT_EQ(timer.completion(), QStringLiteral("focus"));
    const QVariantList actions = timer.completedActions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0].toMap()[QStringLiteral("title")], QStringLiteral("Take a break · 7 min"));
    timer.completedAction(1); // five more minutes of focus
    EXPECT_FALSE(timer.isBreak());
    EXPECT_DOUBLE_EQ(timer.duration(), 300);
    timer.holdTimeline(false);
}

TEST_F(TimerModelTest, PomodoroOnlyClearsAWaitingCompletionWhenShown)
{
    pomodoro(true);
    timer.startCard(false);
    clock.advance(25 * 60 + 1);
    ASSERT_EQ(timer.face(), QStringLiteral("completed"));
    island.updateSettings([](TarvioSettings& s) { s.extra.pomodoroOnly = true; });
    EXPECT_FALSE(timer.modeSwitchShown());
    timer.viewShown();
    EXPECT_EQ(timer.face(), QStringLiteral("pomodoroSetup"));
    EXPECT_TRUE(timer.completion().isEmpty());
}

TEST_F(TimerModelTest, AWaitingCompletionOutsidePomodoroShowsTheTimerSetup)
{
    pomodoro(true);
    timer.startCard(false);
    clock.advance(25 * 60 + 1);
    pomodoro(false);
    EXPECT_EQ(timer.face(), QStringLiteral("timerSetup"));
}

TEST_F(TimerModelTest, ImportSelectsThePictureOrShowsTheBanner)
{
    const QString bad = folder.write(QStringLiteral("bad.png"), "plain text");
    timer.importCharacter(QUrl::fromLocalFile(bad));
    ASSERT_EQ(island.banners.size(), 1);
    EXPECT_EQ(island.banners.last().title, QStringLiteral("Could not add character"));
    EXPECT_TRUE(island.banners.last().isWarning);
    EXPECT_FALSE(island.banners.last().detail.isEmpty());
    EXPECT_EQ(timer.character(), QStringLiteral("Sorrel"));
    EXPECT_TRUE(timer.customImagePath().isEmpty());

    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::green);
    const QString good = folder.file(QStringLiteral("me.png"));
    ASSERT_TRUE(image.save(good));
    timer.importCharacter(QUrl::fromLocalFile(good));
    EXPECT_EQ(timer.character(), QStringLiteral("Custom"));
    EXPECT_TRUE(timer.customImagePath().startsWith(folder.paths().dataFolder() + QStringLiteral("/Characters/")));
}

TEST_F(TimerModelTest, WeekAndChips)
{
    FocusStatistics stats;
    stats.total = 12;
    stats.history[FocusTimer::focusDayKey(clock.now())] = 4;
    module.focusTimer().setStatistics(stats);
    const QVariantList week = timer.week();
    ASSERT_EQ(week.size(), 7);
    EXPECT_DOUBLE_EQ(week.last().toMap()[QStringLiteral("height")].toDouble(), 21);
    EXPECT_DOUBLE_EQ(week.first().toMap()[QStringLiteral("height")].toDouble(), 5);
    EXPECT_FALSE(week.last().toMap()[QStringLiteral("weekday")].toString().isEmpty());
    EXPECT_TRUE(week.last().toMap()[QStringLiteral("accessibility")].toString().endsWith(QStringLiteral(": 4")));
    EXPECT_EQ(timer.stats()[2].toMap()[QStringLiteral("count")].toInt(), 12);
    EXPECT_EQ(timer.stats()[1].toMap()[QStringLiteral("label")], QStringLiteral("streak"));
}

// The settings page's starts: a plain countdown clears the Pomodoro and
// break flags and leaves the stored default alone; a Pomodoro start makes
// the timer tab active without opening the island; a new default length
// stops and resets a running countdown.
TEST_F(TimerModelTest, SettingsPageStartsAndDefaultLength)
{
    island.updateSettings([](TarvioSettings& s) {
        s.timerDurationMinutes = 15;
        s.pomodoroWork = 25;
    });
    TimerState t = module.focusTimer().timer();
    t.pomodoro = true;
    t.isBreak = true;
    module.focusTimer().setTimer(t);

    timer.startPlain(10);
    EXPECT_FALSE(timer.pomodoro());
    EXPECT_FALSE(timer.isBreak());
    EXPECT_TRUE(timer.started());
    EXPECT_DOUBLE_EQ(timer.duration(), 600);
    EXPECT_EQ(island.settings().timerDurationMinutes, 15);

    island.setActiveTab(IslandTab::home);
    timer.startPomodoro();
    EXPECT_TRUE(timer.pomodoro());
    EXPECT_FALSE(timer.isBreak());
    EXPECT_TRUE(timer.started());
    EXPECT_DOUBLE_EQ(timer.duration(), 1500);
    EXPECT_EQ(island.activeTab(), IslandTab::focus);
    EXPECT_FALSE(island.isExpanded());

    timer.setDefaultDuration(60);
    EXPECT_EQ(island.settings().timerDurationMinutes, 60);
    EXPECT_FALSE(timer.started());
    EXPECT_DOUBLE_EQ(timer.duration(), 3600);
    EXPECT_TRUE(timer.pomodoro()) << "the flags keep their values";
    timer.setDefaultDuration(500);
    EXPECT_EQ(island.settings().timerDurationMinutes, 120);
}
