#include "features/timer/timerrules.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace tarvio;
using namespace tarvio::timer;

namespace {

QString english(const QString& s) { return s; }
QString german(const QString& s)
{
    if (s == QLatin1String("min"))
        return QStringLiteral("Min.");
    if (s == QLatin1String("Today"))
        return QStringLiteral("Heute");
    return s;
}

TEST(TimerRules, HomeCardStatusInOrder)
{
    const struct {
        const char* name;
        bool pomodoro, isBreak, started, hasEnd;
        double remaining;
        HomeCard card;
    } cases[] = {
        {"never started", false, false, false, false, 900, {"Focus timer", "timer", "15:00", "Ready when you are"}},
        {"started without an end is paused", true, true, true, false, 59.2, {"Break", "cup.and.saucer.fill", "01:00", "Paused"}},
        {"pomodoro break", true, true, true, true, 300, {"Break", "cup.and.saucer.fill", "05:00", "Take a break"}},
        {"break without pomodoro is focus", false, true, true, true, 0.1, {"Focus timer", "timer", "00:01", "Stay in your flow"}},
        {"negative time reads zero", false, false, true, true, -4, {"Focus timer", "timer", "00:00", "Stay in your flow"}},
        {"an hour counts in minutes", false, false, false, false, 3723.2, {"Focus timer", "timer", "62:04", "Ready when you are"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(homeCard(c.pomodoro, c.isBreak, c.started, c.hasEnd, c.remaining), c.card) << c.name;
}

} // namespace

TEST(TimerClock, FormatsWholeSecondsAndNeverGoesNegative)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {3599, "59:59"}, {3600, "1:00:00"}, {59.9, "0:59"}, {-5, "0:00"}, {36000, "10:00:00"}, {1500, "25:00"},
        {3909, "1:05:09"}, {7, "0:07"}, {std::nan(""), "0:00"}, {1e300, "2562047788015215:30:07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clock(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

TEST(TimerClock, RunningFacesRoundUpAndRingStaysInRange)
{
    EXPECT_EQ(remainingClock(0.2), QStringLiteral("0:01"));
    EXPECT_EQ(remainingClock(0), QStringLiteral("0:00"));
    EXPECT_EQ(remainingClock(-3), QStringLiteral("0:00"));
    EXPECT_EQ(remainingClock(std::nan("")), QStringLiteral("0:00"));

    const struct {
        double remaining, duration, fraction;
    } rings[] = {
        {450, 900, 0.5}, {1000, 900, 1}, {-1, 900, 0}, {0.4, 0.5, 0.4}, {3, 0.5, 1}, {5, 0, 1}, {std::nan(""), 60, 0},
    };
    for (const auto& r : rings)
        EXPECT_DOUBLE_EQ(ringFraction(r.remaining, r.duration), r.fraction) << r.remaining << " of " << r.duration;
}

TEST(TimerTab, FaceChoiceFollowsTheRowsInOrder)
{
    const auto focus = std::optional(PomodoroCompletion::focus);
    const struct {
        std::optional<PomodoroCompletion> completion;
        bool pomodoro, started;
        Face face;
    } cases[] = {
        {focus, true, false, Face::completed},
        {focus, true, true, Face::completed},
        {focus, false, false, Face::timerSetup}, // a waiting completion outside Pomodoro shows no card
        {std::nullopt, true, true, Face::runningPomodoro},
        {std::nullopt, false, true, Face::runningTimer},
        {focus, false, true, Face::runningTimer},
        {std::nullopt, true, false, Face::pomodoroSetup},
        {std::nullopt, false, false, Face::timerSetup},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseFace(c.completion, c.pomodoro, c.started), c.face)
            << c.completion.has_value() << c.pomodoro << c.started;
}

TEST(TimerTab, ModeSwitchAndTheFaceHeight)
{
    EXPECT_TRUE(modeSwitchShown(false, false, false));
    EXPECT_FALSE(modeSwitchShown(true, false, false));
    EXPECT_FALSE(modeSwitchShown(false, true, false));
    EXPECT_FALSE(modeSwitchShown(false, false, true));
    EXPECT_DOUBLE_EQ(faceHeight(300, true), 261);
    EXPECT_DOUBLE_EQ(faceHeight(300, false), 300);
    EXPECT_DOUBLE_EQ(faceHeight(20, true), 1);

    EXPECT_EQ(modeChoice(QStringLiteral("Standard"), 25), (ModeChoice{false, 15}));
    EXPECT_EQ(modeChoice(QStringLiteral("Pomodoro"), 40), (ModeChoice{true, 40}));
    EXPECT_EQ(modeChoice(QStringLiteral("pomodoro"), 40), (ModeChoice{false, 15}));
}

TEST(TimerTab, AccentFollowsThePhase)
{
    EXPECT_EQ(timerAccent(false, true), Accent::orange);
    EXPECT_EQ(timerAccent(true, true), Accent::cyan);
    EXPECT_EQ(timerAccent(true, false), Accent::yellow);
}

TEST(TimerTab, MinutesAreTruncatedAndSaturated)
{
    const struct {
        double minutes;
        const char* text;
    } cases[] = {{25.9, "25"}, {7.5, "7"}, {1.5, "1"}, {-0.5, "0"}, {std::nan(""), "0"},
                 {1e300, "9223372036854775807"}, {-1e300, "-9223372036854775808"}};
    for (const auto& c : cases)
        EXPECT_EQ(wholeMinutes(c.minutes), QString::fromLatin1(c.text)) << c.minutes;

    EXPECT_EQ(customButtonTitle(90, english), QStringLiteral("Custom timer · 1 min"));
    EXPECT_EQ(presetAccessibility(5, english), QStringLiteral("Start timer 5 min"));
    EXPECT_EQ(cardAccessibility(QStringLiteral("Focus"), QStringLiteral("Deep work"), 25.9, english),
              QStringLiteral("Focus, Deep work, 25 min"));
}

TEST(TimerTab, RussianKeepsItsOwnUnit)
{
    EXPECT_EQ(presetUnit(QStringLiteral("ru"), german), QStringLiteral("мин"));
    EXPECT_EQ(presetUnit(QStringLiteral("de"), german), QStringLiteral("Min."));
    EXPECT_EQ(presetUnit(QStringLiteral("en"), english), QStringLiteral("min"));
}

TEST(CompletedCard, ActionsFollowThePhaseThatEnded)
{
    using Op = CardAction::Op;
    const auto afterFocus = completedActions(PomodoroCompletion::focus, 7.5, english);
    ASSERT_EQ(afterFocus.size(), 3u);
    EXPECT_EQ(afterFocus[0], (CardAction{QStringLiteral("Take a break · 7 min"), QStringLiteral("cyan"), true, Op::breakNext}));
    EXPECT_EQ(afterFocus[1], (CardAction{QStringLiteral("Five more minutes"), QStringLiteral("white"), false, Op::extend}));
    EXPECT_EQ(afterFocus[2], (CardAction{QStringLiteral("Skip break"), QStringLiteral("white"), false, Op::focusNext}));

    const auto afterBreak = completedActions(PomodoroCompletion::rest, 5, english);
    ASSERT_EQ(afterBreak.size(), 2u);
    EXPECT_EQ(afterBreak[0], (CardAction{QStringLiteral("Start focus"), QStringLiteral("yellow"), true, Op::focusNext}));
    EXPECT_EQ(afterBreak[1].op, Op::extend);

    EXPECT_EQ(completedActions(PomodoroCompletion::focus, std::nan(""), english)[0].title,
              QStringLiteral("Take a break · 0 min"));
}

TEST(FocusStatistics, ChipsAndBars)
{
    EXPECT_EQ(statLabel(QStringLiteral("Today"), german), QStringLiteral("Heute"));
    EXPECT_EQ(statLabel(QStringLiteral("Streak"), german), QStringLiteral("streak"));
    EXPECT_EQ(statLabel(QStringLiteral("Total"), german), QStringLiteral("total"));

    const struct {
        int count;
        double height;
    } bars[] = {{-2, 5}, {0, 5}, {1, 6}, {2, 12}, {3, 18}, {4, 21}, {100, 21}};
    for (const auto& b : bars)
        EXPECT_DOUBLE_EQ(weekBarHeight(b.count), b.height) << b.count;
}

TEST(PomodoroSetup, SelectionComparesExactly)
{
    EXPECT_TRUE(characterSelected(QStringLiteral("Panda"), QStringLiteral("Panda")));
    EXPECT_FALSE(characterSelected(QStringLiteral("Panda"), QStringLiteral("panda")));
    EXPECT_FALSE(characterSelected(QStringLiteral("Panda"), QStringLiteral("Custom")));
}
