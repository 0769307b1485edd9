// The closed pill: its size in every placement and what its two slots show
// for each activity.
#include "island/pill/pillrules.h"
#include "model/tarviosettings.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cmath>
#include <functional>
#include <limits>

using namespace tarvio;
using namespace tarvio::pill;

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

NotchGeometry notched(double width = 185, double height = 32)
{
    NotchGeometry g;
    g.notchWidth = width;
    g.notchHeight = height;
    g.hasNotch = true;
    return g;
}

NotchGeometry plain() { return NotchGeometry(); }

IslandSizing sizing(double scale, double adjustment)
{
    IslandSizing z;
    z.idleScale = scale;
    z.closedHeightAdjustment = adjustment;
    return z;
}

struct SizeCase {
    const char* name;
    NotchGeometry notch;
    bool attached;
    bool live;
    bool approach;
    IslandSizing sizing;
    double width;
    double height;
};

TEST(PillSize, FollowsNotchScaleAdjustmentActivityAndApproach)
{
    const SizeCase cases[] = {
        {"notched idle matches the notch", notched(), true, false, false, sizing(1.3, 4), 185, 32},
        {"notched idle, pointer near", notched(), true, false, true, sizing(1.3, 4), 209, 37},
        {"notched with activity keeps the adjustment", notched(), true, true, false, sizing(1.3, 2), 305, 34},
        {"activity ignores the pointer", notched(), true, true, true, sizing(1, 0), 305, 32},
        {"detached idle scaled", notched(), false, false, false, sizing(1.2, -3), 204, 37.8},
        {"no notch, attached, idle", plain(), true, false, false, sizing(1, 0), 170, 30},
        {"no notch, attached, scaled", plain(), true, false, false, sizing(0.7, 0), 119, 21},
        {"scale above the range is 1.4", plain(), false, false, false, sizing(5, 0), 238, 47.6},
        {"scale not finite is 1", plain(), false, false, false, sizing(nan, 0), 170, 34},
        {"adjustment beyond 6 is 6", plain(), false, false, false, sizing(1, 40), 170, 40},
        {"adjustment not finite is 0", plain(), false, false, false, sizing(1, -inf), 170, 34},
        {"detached with activity", plain(), false, true, false, sizing(1.4, -6), 290, 28},
        {"height never below 1", notched(185, 2), true, true, false, sizing(1, -6), 305, 1},
    };
    for (const SizeCase& c : cases) {
        const PillSize s = pillSize(c.notch, c.attached, c.live, c.approach, c.sizing);
        EXPECT_DOUBLE_EQ(s.width, c.width) << c.name;
        EXPECT_NEAR(s.height, c.height, 1e-9) << c.name;
    }
}

TEST(PillSize, ClosedHeightAndClock)
{
    EXPECT_EQ(closedHeight(notched(185, 32), true), 32);
    EXPECT_EQ(closedHeight(notched(185, 32), false), 34);
    EXPECT_TRUE(showsClock(true, false, false));
    EXPECT_FALSE(showsClock(true, true, false)) << "never over a notch";
    EXPECT_FALSE(showsClock(true, false, true)) << "never beside an activity";
    EXPECT_FALSE(showsClock(false, false, false));
}

TEST(PillTimeline, RefreshesQuicklyOnlyForWhatMoves)
{
    EXPECT_EQ(refreshInterval(true, MiniActivity::music, false), 0.25);
    EXPECT_EQ(refreshInterval(false, MiniActivity::timer, true), 0.15);
    EXPECT_EQ(refreshInterval(false, MiniActivity::timer, false), 0.5);
    EXPECT_EQ(refreshInterval(false, MiniActivity::recognition, false), 0.15);
    EXPECT_EQ(refreshInterval(false, MiniActivity::awake, false), 0.5);
    EXPECT_EQ(refreshInterval(false, MiniActivity::meeting, false), 1);
    EXPECT_EQ(refreshInterval(false, std::nullopt, false), 1);
}

const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc());

struct SlotCase {
    const char* name;
    std::optional<MiniActivity> activity;
    std::function<void(ActivityState&, TarvioSettings&)> set;
    Slot::Kind leadingKind;
    QString leading; // symbol or text
    Slot::Kind trailingKind;
    QString trailing;
    SrgbColor trailingColor;
};

QString shown(const Slot& s) { return s.kind == Slot::Kind::text ? s.text : s.symbol; }

TEST(PillSlots, EachActivityShowsItsSymbolsAndTexts)
{
    using K = Slot::Kind;
    const auto none = [](ActivityState&, TarvioSettings&) {};
    const SlotCase cases[] = {
        {"nothing live", std::nullopt, none, K::empty, "", K::empty, "", systemColor::white},
        {"music", MiniActivity::music, none, K::albumRing, "", K::levelMeter, "", systemColor::white},
        {"keyboard", MiniActivity::keyboard, none, K::symbol, "keyboard", K::symbol, "lock.fill", systemColor::blue},
        {"timer", MiniActivity::timer, [](ActivityState& s, TarvioSettings&) { s.timerRemaining = 59.2; },
         K::symbol, "timer", K::text, "01:00", systemColor::orange},
        {"timer overdue", MiniActivity::timer, [](ActivityState& s, TarvioSettings&) { s.timerRemaining = -4; },
         K::symbol, "timer", K::text, "00:00", systemColor::orange},
        {"timer, monochrome", MiniActivity::timer,
         [](ActivityState& s, TarvioSettings& t) { s.timerRemaining = 90; t.monochromeUI = true; },
         K::symbol, "timer", K::text, "01:30", SrgbColor{0.78, 0.78, 0.78, 1}},
        {"Pomodoro work", MiniActivity::timer,
         [](ActivityState& s, TarvioSettings&) { s.pomodoro = true; s.timerRemaining = 1500; },
         K::companion, "brain.head.profile", K::text, "25:00", systemColor::white},
        {"stopwatch", MiniActivity::stopwatch,
         [](ActivityState& s, TarvioSettings&) { s.stopwatchElapsed = 3725.9; },
         K::text, "62:05", K::symbol, "stopwatch", SrgbColor{0.2, 0.78, 0.37, 1}},
        {"stopwatch running", MiniActivity::stopwatch,
         [](ActivityState& s, TarvioSettings&) { s.stopwatchElapsed = 5; s.stopwatchStarted = t0.addSecs(-60); },
         K::text, "1:05", K::symbol, "stopwatch", SrgbColor{0.2, 0.78, 0.37, 1}},
        {"recording, any language", MiniActivity::recording,
         [](ActivityState&, TarvioSettings& t) { t.language = QStringLiteral("de"); },
         K::symbol, "record.circle.fill", K::text, "REC", systemColor::red},
        {"recognition", MiniActivity::recognition,
         [](ActivityState& s, TarvioSettings&) { s.recognitionMessage = QStringLiteral("Listening"); },
         K::symbol, "shazam.logo.fill", K::text, "Listening", systemColor::blue},
        {"awake until", MiniActivity::awake,
         [](ActivityState& s, TarvioSettings&) { s.awakeUntil = t0.addSecs(125); },
         K::symbol, "cup.and.saucer.fill", K::text, "02:05", systemColor::yellow},
        {"awake until, passed", MiniActivity::awake,
         [](ActivityState& s, TarvioSettings&) { s.awakeUntil = t0.addSecs(-5); },
         K::symbol, "cup.and.saucer.fill", K::text, "00:00", systemColor::yellow},
        {"awake open-ended counts up past an hour", MiniActivity::awake,
         [](ActivityState& s, TarvioSettings&) { s.awakeStarted = t0.addSecs(-3725); },
         K::symbol, "cup.and.saucer.fill", K::text, "1:02:05", systemColor::yellow},
        {"awake without a start", MiniActivity::awake, none,
         K::symbol, "cup.and.saucer.fill", K::text, "0:00", systemColor::yellow},
        {"meeting", MiniActivity::meeting,
         [](ActivityState& s, TarvioSettings&) { s.meetingElapsed = QStringLiteral("12:03"); },
         K::meetingIcon, "", K::text, "12:03", systemColor::green},
    };
    for (const SlotCase& c : cases) {
        ActivityState state;
        TarvioSettings settings;
        c.set(state, settings);
        const Slot lead = leadingSlot(c.activity, state, settings, t0);
        const Slot trail = trailingSlot(c.activity, state, settings, t0);
        EXPECT_EQ(lead.kind, c.leadingKind) << c.name;
        EXPECT_EQ(shown(lead), c.leading) << c.name;
        EXPECT_EQ(trail.kind, c.trailingKind) << c.name;
        EXPECT_EQ(shown(trail), c.trailing) << c.name;
        if (trail.kind == K::text || trail.kind == K::symbol) {
            EXPECT_EQ(trail.color, c.trailingColor) << c.name;
        }
    }
}

TEST(PillSlots, KeyboardCarriesALockAndRecognitionPulses)
{
    ActivityState state;
    TarvioSettings settings;
    EXPECT_EQ(leadingSlot(MiniActivity::keyboard, state, settings, t0).badgeSymbol, QStringLiteral("lock.fill"));
    double lo = 2, hi = 0;
    for (int ms = 0; ms < 1000; ms += 10) {
        const double s = leadingSlot(MiniActivity::recognition, state, settings, t0.addMSecs(ms)).scale;
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    EXPECT_NEAR(lo, 0.93, 0.005);
    EXPECT_NEAR(hi, 1.07, 0.005);
}

TEST(PillSlots, AlbumRingAndLevelMeter)
{
    EXPECT_EQ(albumProgress(30, 0), 0) << "a track without a length shows no arc";
    EXPECT_EQ(albumProgress(300, 200), 1);
    EXPECT_DOUBLE_EQ(albumProgress(50, 200), 0.25);
    EXPECT_EQ(albumProgress(nan, 200), 0);
    EXPECT_EQ(albumProgress(-5, 200), 0);

    EXPECT_EQ(levelBarHeights(false, 12.3), QList<double>(5, 5.0)) << "still while paused";
    const QList<double> bars = levelBarHeights(true, 12.3);
    ASSERT_EQ(bars.size(), 5);
    for (double h : bars) {
        EXPECT_GE(h, 5);
        EXPECT_LE(h, 16);
    }
    EXPECT_NE(bars, levelBarHeights(true, 12.5)) << "the bars move";
}

TEST(PillClicks, EachActivityOpensItsPlace)
{
    using K = OpenTarget::Kind;
    EXPECT_EQ(openTarget(MiniActivity::music), (OpenTarget{K::tab, IslandTab::music}));
    EXPECT_EQ(openTarget(MiniActivity::timer), (OpenTarget{K::tab, IslandTab::focus}));
    EXPECT_EQ(openTarget(MiniActivity::keyboard).kind, K::keyboardUnlock);
    EXPECT_EQ(openTarget(MiniActivity::meeting).kind, K::meetingPreview);
    for (MiniActivity a : {MiniActivity::stopwatch, MiniActivity::recording, MiniActivity::recognition,
                           MiniActivity::awake})
        EXPECT_EQ(openTarget(a), (OpenTarget{K::tab, IslandTab::home})) << rawValue(a).toStdString();
}

} // namespace
