// The activity card: what each activity's card says and which controls it
// offers in each state.
#include "island/pill/activitycard.h"
#include "model/tarviosettings.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace tarvio;
using namespace tarvio::pill;

namespace {

const QDateTime cardT0 = QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc());

QStringList actions(const ActivityCard& card)
{
    QStringList out;
    for (const CardControl& c : card.controls)
        out.append(rawValue(c.action));
    return out;
}

struct CardCase {
    const char* name;
    MiniActivity activity;
    std::function<void(ActivityState&)> set;
    QString symbol;
    QString title;
    QString detail;
    QStringList controls;
    IslandTab tab;
};

TEST(ActivityCard, EachActivityHasItsTextsAndControls)
{
    const auto none = [](ActivityState&) {};
    const CardCase cases[] = {
        {"music", MiniActivity::music, none, "music.note", "Now playing", "", {}, IslandTab::music},
        {"keyboard", MiniActivity::keyboard, none, "keyboard", "Keyboard locked", "", {}, IslandTab::home},
        {"timer paused", MiniActivity::timer, none, "timer", "Timer", "Paused",
         {"resetTimer", "startTimer", "extendTimer"}, IslandTab::focus},
        {"timer running", MiniActivity::timer, [](ActivityState& s) { s.timerEnd = cardT0.addSecs(60); }, "timer", "Timer",
         "Timer", {"resetTimer", "pauseTimer", "extendTimer"}, IslandTab::focus},
        {"Pomodoro focus", MiniActivity::timer,
         [](ActivityState& s) { s.pomodoro = true; s.timerEnd = cardT0.addSecs(60); }, "brain.head.profile", "Timer",
         "Focus", {"resetTimer", "pauseTimer", "extendTimer"}, IslandTab::focus},
        {"Pomodoro break", MiniActivity::timer,
         [](ActivityState& s) { s.pomodoro = s.timerIsBreak = true; s.timerEnd = cardT0.addSecs(60); },
         "cup.and.saucer.fill", "Timer", "Break", {"resetTimer", "pauseTimer", "extendTimer"}, IslandTab::focus},
        {"stopwatch", MiniActivity::stopwatch, none, "stopwatch", "Stopwatch", "Stopwatch",
         {"resetStopwatch", "toggleStopwatch"}, IslandTab::home},
        {"recording", MiniActivity::recording, none, "record.circle.fill", "Screen recording", "REC", {"stopRecording"},
         IslandTab::home},
        {"recognition listening", MiniActivity::recognition,
         [](ActivityState& s) { s.recognitionListening = true; s.recognitionMessage = QStringLiteral("Listening"); },
         "shazam.logo.fill", "Identify song", "Listening", {"cancelRecognition"}, IslandTab::home},
        {"recognition found", MiniActivity::recognition,
         [](ActivityState& s) {
             s.recognitionTitle = QStringLiteral("<b>Song</b>");
             s.recognitionArtist = QStringLiteral("Artist & Co");
             s.recognitionHasSongAddress = true;
         },
         "shazam.logo.fill", "<b>Song</b>", "Artist & Co", {"openSong", "copyResult"}, IslandTab::home},
        {"recognition without a match", MiniActivity::recognition,
         [](ActivityState& s) { s.recognitionMessage = QStringLiteral("No match. Try again near the music."); },
         "shazam.logo.fill", "Identify song", "No match. Try again near the music.", {"retryRecognition"},
         IslandTab::home},
        {"awake until stopped", MiniActivity::awake, none, "cup.and.saucer.fill", "Keep awake", "Until stopped",
         {"stopAwake"}, IslandTab::home},
        {"meeting", MiniActivity::meeting,
         [](ActivityState& s) { s.meetingName = QStringLiteral("Call <i>x</i>"); s.meetingElapsed = QStringLiteral("4:20"); },
         "phone.fill", "Call <i>x</i>", "4:20", {"openMeeting"}, IslandTab::home},
    };
    const TarvioSettings settings;
    for (const CardCase& c : cases) {
        ActivityState state;
        c.set(state);
        const ActivityCard card = activityCard(c.activity, state, settings, cardT0);
        EXPECT_EQ(card.symbol, c.symbol) << c.name;
        EXPECT_EQ(card.title, c.title) << c.name;
        EXPECT_EQ(card.detail, c.detail) << c.name;
        EXPECT_EQ(actions(card), c.controls) << c.name;
        EXPECT_EQ(card.openTab, c.tab) << c.name;
        EXPECT_EQ(card.compact, c.activity == MiniActivity::awake) << c.name;
    }
}

TEST(ActivityCard, AwakeUntilShowsTheEndTime)
{
    TarvioSettings settings;
    settings.timeFormat = QStringLiteral("24-Hour");
    ActivityState state;
    state.awakeUntil = QDateTime(QDate(2027, 1, 15), QTime(14, 5));
    EXPECT_EQ(activityCard(MiniActivity::awake, state, settings, cardT0).detail, QStringLiteral("Until 14:05"));
}

TEST(ActivityCard, TimerBarAndClocks)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_DOUBLE_EQ(timerProgress(0.5, 0.5), 0.5) << "a length below a second counts as one";
    EXPECT_EQ(timerProgress(900, 600), 1);
    EXPECT_DOUBLE_EQ(timerProgress(150, 600), 0.25);
    EXPECT_EQ(timerProgress(nan, 600), 0);
    EXPECT_EQ(timerProgress(-5, 600), 0);
    EXPECT_DOUBLE_EQ(timerProgress(30, nan), 1);

    ActivityState state;
    state.timerRemaining = 59.9;
    state.timerDuration = 120;
    const TarvioSettings settings;
    const ActivityCard timer = activityCard(MiniActivity::timer, state, settings, cardT0);
    EXPECT_EQ(timer.status, ActivityCard::Status::timerBar);
    EXPECT_EQ(timer.clock, QStringLiteral("0:59")) << "the card's clock truncates";
    EXPECT_EQ(timer.controls[1].symbol, QStringLiteral("play.fill"));
    EXPECT_EQ(timer.controls[1].title, QStringLiteral("Resume"));

    state.stopwatchElapsed = 3700;
    state.stopwatchStarted = cardT0.addSecs(-25);
    const ActivityCard stopwatch = activityCard(MiniActivity::stopwatch, state, settings, cardT0);
    EXPECT_EQ(stopwatch.status, ActivityCard::Status::stopwatchClock);
    EXPECT_EQ(stopwatch.clock, QStringLiteral("62:05"));
    EXPECT_EQ(stopwatch.controls[1].symbol, QStringLiteral("pause.fill"));
}

TEST(ActivityCard, CopiedResultAndActionNames)
{
    EXPECT_EQ(recognitionResultText(QStringLiteral("Artist"), QStringLiteral("Song")), QStringLiteral("Artist \u2014 Song"));
    EXPECT_EQ(recognitionResultText(QString(), QStringLiteral("Song")), QStringLiteral("Song"));
    for (int i = 0; i <= int(CardAction::stopAwake); ++i)
        EXPECT_EQ(cardActionFromRawValue(rawValue(CardAction(i))), CardAction(i));
    EXPECT_FALSE(cardActionFromRawValue(QStringLiteral("ResetTimer")));
}

} // namespace
