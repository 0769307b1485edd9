// The badge strip: its width and overflow button for every count of
// activities, and each badge's symbol and status text.
#include "island/pill/badgerules.h"
#include "model/tarviosettings.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace tarvio;
using namespace tarvio::pill;

namespace {

struct StripCase {
    int live;
    bool expanded;
    double width;
    int badges;
    bool overflow;
    const char* text;
    const char* symbol;
};

TEST(BadgeStrip, FoldsAfterThreeBadgesWithAnOverflowButton)
{
    const StripCase cases[] = {
        {0, false, 0, 0, false, "+0", ""},
        {1, false, 0, 0, false, "+0", ""},
        {2, false, 84, 1, false, "+0", ""},
        {4, false, 252, 3, false, "+0", ""},
        {5, false, 336, 3, true, "+1", ""},
        {5, true, 420, 4, true, "", "chevron.left"},
        {6, false, 336, 3, true, "+2", ""},
        {8, true, 672, 7, true, "", "chevron.left"},
        {8, false, 336, 3, true, "+4", ""},
        {3, true, 168, 2, false, "", "chevron.left"},
    };
    for (const StripCase& c : cases) {
        const int extras = std::max(c.live - 1, 0);
        // What the model shows: all while unfolded or fewer than four, else three.
        const int displayed = c.expanded || extras < 4 ? extras : 3;
        const Strip s = strip(extras, displayed, c.expanded);
        const std::string name = std::to_string(c.live) + (c.expanded ? " unfolded" : " folded");
        EXPECT_DOUBLE_EQ(s.width, c.width) << name;
        EXPECT_EQ(displayed, c.badges) << name;
        EXPECT_EQ(s.overflowShown, c.overflow) << name;
        EXPECT_EQ(s.leadingPadding, displayed > 0 ? 8 : 0) << name;
        if (c.overflow) {
            EXPECT_EQ(s.overflowText, QString::fromLatin1(c.text)) << name;
            EXPECT_EQ(s.overflowSymbol, QString::fromLatin1(c.symbol)) << name;
        }
        // The strip is its badges and the button, 84 points a slot.
        EXPECT_DOUBLE_EQ(s.width, 84.0 * (displayed + (s.overflowShown ? 1 : 0))) << name;
    }
    EXPECT_EQ(strip(4, 3, false).overflowLabel, QStringLiteral("Show more activities"));
    EXPECT_EQ(strip(4, 4, true).overflowLabel, QStringLiteral("Collapse activities"));
}

TEST(BadgeSymbols, TimerFollowsThePomodoroPhase)
{
    EXPECT_EQ(miniSymbol(MiniActivity::timer, false, false), QStringLiteral("timer"));
    EXPECT_EQ(miniSymbol(MiniActivity::timer, true, false), QStringLiteral("brain.head.profile"));
    EXPECT_EQ(miniSymbol(MiniActivity::timer, true, true), QStringLiteral("cup.and.saucer.fill"));
    EXPECT_EQ(miniSymbol(MiniActivity::recording, false, false), QStringLiteral("record.circle.fill"));
    EXPECT_EQ(badgeIcon(MiniActivity::music), BadgeIcon::artwork);
    EXPECT_EQ(badgeIcon(MiniActivity::meeting), BadgeIcon::meetingIcon);
    EXPECT_EQ(badgeIcon(MiniActivity::awake), BadgeIcon::symbol);
}

const QDateTime badgeT0 = QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc());

struct StatusCase {
    const char* name;
    MiniActivity activity;
    std::function<void(ActivityState&)> set;
    QString status;
};

TEST(BadgeStatus, ReadsEachActivityAtTheMoment)
{
    const auto none = [](ActivityState&) {};
    const StatusCase cases[] = {
        {"music playing", MiniActivity::music, [](ActivityState& s) { s.musicIsPlaying = true; s.musicPosition = 64.2; },
         QStringLiteral("01:05")},
        {"music paused", MiniActivity::music, [](ActivityState& s) { s.musicPosition = 64.2; }, QStringLiteral("Paused")},
        {"keyboard", MiniActivity::keyboard, none, QStringLiteral("Esc \u00D73")},
        {"timer running", MiniActivity::timer, [](ActivityState& s) { s.timerEnd = badgeT0.addMSecs(90'500); },
         QStringLiteral("01:31")},
        {"timer past its end", MiniActivity::timer, [](ActivityState& s) { s.timerEnd = badgeT0.addSecs(-3); },
         QStringLiteral("00:00")},
        {"timer paused", MiniActivity::timer, [](ActivityState& s) { s.timerRemaining = 300; }, QStringLiteral("05:00")},
        {"timer paused below zero", MiniActivity::timer, [](ActivityState& s) { s.timerRemaining = -2; },
         QStringLiteral("00:00")},
        {"stopwatch stopped", MiniActivity::stopwatch, [](ActivityState& s) { s.stopwatchElapsed = 61.9; },
         QStringLiteral("1:01")},
        {"stopwatch running", MiniActivity::stopwatch,
         [](ActivityState& s) { s.stopwatchElapsed = 61.9; s.stopwatchStarted = badgeT0.addSecs(-10); }, QStringLiteral("1:11")},
        {"recording", MiniActivity::recording, none, QStringLiteral("REC")},
        {"recognition listening", MiniActivity::recognition, [](ActivityState& s) { s.recognitionListening = true; },
         QStringLiteral("Listening\u2026")},
        {"recognition without a match", MiniActivity::recognition, none, QStringLiteral("No match")},
        {"recognition found", MiniActivity::recognition, [](ActivityState& s) { s.recognitionTitle = QStringLiteral("Song"); },
         QStringLiteral("Found")},
        {"awake until", MiniActivity::awake, [](ActivityState& s) { s.awakeUntil = badgeT0.addSecs(600); },
         QStringLiteral("10:00")},
        {"awake open-ended", MiniActivity::awake, [](ActivityState& s) { s.awakeStarted = badgeT0.addSecs(-7322); },
         QStringLiteral("2:02:02")},
        {"meeting", MiniActivity::meeting, [](ActivityState& s) { s.meetingElapsed = QStringLiteral("3:07"); },
         QStringLiteral("3:07")},
    };
    const TarvioSettings settings;
    for (const StatusCase& c : cases) {
        ActivityState state;
        c.set(state);
        EXPECT_EQ(miniBadgeStatus(c.activity, state, settings, badgeT0), c.status) << c.name;
    }
}

} // namespace
