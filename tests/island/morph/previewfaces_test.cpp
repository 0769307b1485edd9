// What the previews say and offer: tints, symbols, headings, clocks, the
// control sets and the recognition's follow-up buttons.
#include "island/morph/previewfaces.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tarvio;
using namespace tarvio::morph;

namespace {

QStringList ids(const QList<Control>& controls)
{
    QStringList out;
    for (const Control& c : controls)
        out << c.id;
    return out;
}

QStringList labels(const QList<Control>& controls)
{
    QStringList out;
    for (const Control& c : controls)
        out << c.label;
    return out;
}

struct FaceCase {
    const char* name;
    TimeState state;
    const char* tint;
    const char* symbol;
    const char* heading;
};

TEST(TimeFaceTest, TintSymbolAndHeadingByCase)
{
    for (const FaceCase& c :
         {FaceCase{"timer", {false, false, false, true}, "#ff9f0a", "timer", "Timer"},
          FaceCase{"pomodoroWork", {false, true, false, true}, "#ffd60a", "brain.head.profile", "Focus"},
          FaceCase{"pomodoroBreak", {false, true, true, true}, "#64d2ff", "cup.and.saucer.fill", "Break"},
          // The stopwatch ignores the countdown's Pomodoro flags.
          FaceCase{"stopwatch", {true, true, true, false}, "#33c75e", "stopwatch", "Stopwatch"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(timeTint(c.state), QLatin1String(c.tint));
        EXPECT_EQ(timeSymbol(c.state), QLatin1String(c.symbol));
        EXPECT_EQ(timeHeading(c.state), QLatin1String(c.heading));
    }
}

TEST(TimeFaceTest, ControlsFollowWhetherTheClockRuns)
{
    const TimeState running{false, false, false, true};
    const TimeState paused{false, false, false, false};
    EXPECT_EQ(ids(timeControls(running)), QStringList({"reset", "pause", "addMinute"}));
    EXPECT_EQ(labels(timeControls(running)), QStringList({"Reset", "Pause", "Add one minute"}));
    EXPECT_EQ(timeControls(paused)[1], (Control{"resume", "play.fill", "Resume"}));
    EXPECT_TRUE(timeShowsPaused(paused));
    EXPECT_FALSE(timeShowsPaused(running));

    const TimeState stopped{true, false, false, false};
    EXPECT_EQ(ids(timeControls(stopped)), QStringList({"reset", "resume"})) << "no extra minute on a stopwatch";
    EXPECT_FALSE(timeShowsPaused(stopped)) << "only a countdown says Paused";
}

TEST(TimeFaceTest, ClockTexts)
{
    const TimeState countdown{false, false, false, true};
    const TimeState stopwatch{true, false, false, true};
    struct Case {
        const TimeState* state;
        double seconds;
        const char* text;
    };
    for (const Case& c : {Case{&countdown, 59.2, "01:00"}, Case{&countdown, 0.4, "00:01"}, Case{&countdown, 0, "00:00"},
                          Case{&countdown, 5400, "90:00"}, Case{&countdown, -3, "00:00"},
                          Case{&countdown, std::numeric_limits<double>::quiet_NaN(), "00:00"},
                          Case{&stopwatch, 3725.9, "62:05"}, Case{&stopwatch, 9.99, "0:09"},
                          Case{&stopwatch, std::numeric_limits<double>::infinity(), "0:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(timeClock(*c.state, c.seconds), QLatin1String(c.text));
    }
}

TEST(TimeFaceTest, SecondsFromTheDates)
{
    const QDateTime now(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    EXPECT_DOUBLE_EQ(stopwatchSeconds(10, std::nullopt, now), 10);
    EXPECT_DOUBLE_EQ(stopwatchSeconds(10, now.addSecs(-5), now), 15);
    EXPECT_DOUBLE_EQ(countdownSeconds(300, std::nullopt, now), 300) << "a paused countdown keeps its remainder";
    EXPECT_DOUBLE_EQ(countdownSeconds(300, now.addMSecs(42'500), now), 42.5);
    EXPECT_DOUBLE_EQ(countdownSeconds(300, now.addSecs(-2), now), 0);
}

TEST(AwakeFaceTest, LargeAndSmallTimes)
{
    const QDateTime now(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    // With an end: the time left large, the time spent small.
    const AwakeState timed{now.addSecs(3725), now.addSecs(-65)};
    EXPECT_EQ(awakeClock(timed, now), QStringLiteral("1:02:05"));
    EXPECT_EQ(awakeSpent(timed, now), QStringLiteral("1:05"));
    EXPECT_EQ(awakeClock({now.addSecs(-10), now.addSecs(-60)}, now), QStringLiteral("0:00")) << "an end just passed";
    // Without one: the time spent large, nothing small.
    EXPECT_EQ(awakeClock({std::nullopt, now.addSecs(-65)}, now), QStringLiteral("1:05"));
    EXPECT_EQ(awakeSpent({std::nullopt, now.addSecs(-65)}, now), std::nullopt);
    EXPECT_EQ(awakeClock({}, now), QStringLiteral("0:00"));
    EXPECT_EQ(awakeClock({std::nullopt, now.addSecs(30)}, now), QStringLiteral("0:00")) << "a start in the future";
    EXPECT_EQ(ids(awakeControls()), QStringList({"restart", "stop"}));
}

struct StatusCase {
    const char* name;
    MiniActivity activity;
    RecognitionState state;
    FaceText status;
    FaceText heading;
};

TEST(ActivityFaceTest, StatusAndHeading)
{
    const QString noMatch = QString::fromLatin1(noMatchMessage);
    for (const StatusCase& c : {
             StatusCase{"recording", MiniActivity::recording, {}, {"REC", false}, {"Screen recording"}},
             StatusCase{"listening", MiniActivity::recognition, {true, {}, {}, "Listening…"}, {"Listening…"}, {"Identify song"}},
             StatusCase{"noMatch", MiniActivity::recognition, {false, {}, {}, noMatch}, {"No match"}, {"Identify song"}},
             StatusCase{"almostNoMatch", MiniActivity::recognition, {false, {}, {}, noMatch.chopped(1)},
                        {"Could not identify"}, {"Identify song"}},
             StatusCase{"found", MiniActivity::recognition, {false, "<b>Song</b>", "Band", "Found"}, {"Found"},
                        {"<b>Song</b>", false}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(activityStatus(c.activity, c.state), c.status);
        EXPECT_EQ(activityHeading(c.activity, c.state), c.heading);
    }
}

TEST(ActivityFaceTest, SecondLineAndArtwork)
{
    EXPECT_EQ(activitySubtitle(MiniActivity::recognition, {false, "T", "Band", "x"}), (FaceText{"Band", false}));
    EXPECT_TRUE(activitySubtitle(MiniActivity::recognition, {true, {}, {}, "Listening"}).text.isEmpty());
    EXPECT_EQ(activitySubtitle(MiniActivity::recognition, {false, {}, {}, "No match. Try again near the music."}).text,
              QString::fromLatin1(noMatchMessage));
    EXPECT_TRUE(activitySubtitle(MiniActivity::recording, {false, {}, "Band"}).text.isEmpty());

    RecognitionState found{false, "T", "A", "", "https://covers.example/1.jpg"};
    EXPECT_TRUE(activityShowsArtwork(MiniActivity::recognition, found));
    found.listening = true;
    EXPECT_FALSE(activityShowsArtwork(MiniActivity::recognition, found)) << "a new run shows the symbol";
    EXPECT_EQ(activityTint(MiniActivity::recording), QStringLiteral("#ff453a"));
    EXPECT_EQ(activityTint(MiniActivity::recognition), QStringLiteral("#0a84ff"));
}

struct ButtonCase {
    const char* name;
    MiniActivity activity;
    RecognitionState state;
    QStringList labels;
};

TEST(ActivityFaceTest, ButtonsOfEachOutcome)
{
    const QString mic = QString::fromLatin1(microphoneMessage);
    for (const ButtonCase& c : {
             ButtonCase{"recording", MiniActivity::recording, {}, {"Stop screen recording"}},
             ButtonCase{"listening", MiniActivity::recognition, {true, "Old", {}, {}, {}, "https://x.example"}, {"Cancel"}},
             ButtonCase{"titleAndLink", MiniActivity::recognition, {false, "T", {}, {}, {}, "https://x.example"},
                        {"Close", "Copy", "Open song"}},
             ButtonCase{"titleNoLink", MiniActivity::recognition, {false, "T"}, {"Close", "Copy", "Try again"}},
             ButtonCase{"microphone", MiniActivity::recognition, {false, {}, {}, mic}, {"Close", "Open settings"}},
             ButtonCase{"microphoneNearly", MiniActivity::recognition, {false, {}, {}, mic + " "}, {"Close", "Try again"}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(labels(activityButtons(c.activity, c.state)), c.labels);
    }
    const auto found = activityButtons(MiniActivity::recognition, {false, "T", {}, {}, {}, "https://x.example"});
    EXPECT_TRUE(found.last().prominent);
    EXPECT_FALSE(found.first().prominent);
    EXPECT_EQ(found[1].symbol, QStringLiteral("doc.on.doc"));
}

TEST(ActivityFaceTest, OnlySecureSongLinksOpen)
{
    EXPECT_TRUE(openableSongAddress(QStringLiteral("https://music.example/album/1?i=2")));
    for (const char* address : {"http://music.example/1", "javascript:alert(1)", "file:///etc/passwd", "", "https://",
                                "music.example/1"})
        EXPECT_FALSE(openableSongAddress(QString::fromLatin1(address))) << address;
}

} // namespace
