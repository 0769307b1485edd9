#include "ui/headermenu.h"
#include "ui/stylerules.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

using namespace style;

TEST(IslandSwitchRules, HoverChangesOnlyTheTrack)
{
    struct Case {
        const char* name;
        bool on;
        bool hovering;
        double track;
    };
    for (const Case& c : {Case{"off", false, false, 0.22}, Case{"on", true, false, 0.255},
                          Case{"off_hover", false, true, 0.28}, Case{"on_hover", true, true, 0.29}}) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(switchTrackLevel(c.on, c.hovering), c.track);
        EXPECT_DOUBLE_EQ(switchKnobLevel(c.on), c.on ? 0.94 : 0.84);
        EXPECT_DOUBLE_EQ(switchKnobOffset(c.on), c.on ? 19 : 2);
    }
    // The knob leaves 2 points at either end of the 44-point track.
    EXPECT_DOUBLE_EQ(44 - 23 - switchKnobOffset(true), 2);
    EXPECT_DOUBLE_EQ(switchOpacity(false), 0.4);
}

TEST(SegmentRules, SelectionOutsideTheOptionsHighlightsNothing)
{
    const QStringList options = {QStringLiteral("Timer"), QStringLiteral("Stopwatch"), QStringLiteral("Pomodoro")};
    EXPECT_EQ(segmentIndex(options, QStringLiteral("Stopwatch")), 1);
    EXPECT_EQ(segmentIndex(options, QStringLiteral("stopwatch")), -1);
    EXPECT_EQ(segmentIndex(options, QString()), -1);
    EXPECT_EQ(segmentIndex({}, QStringLiteral("Timer")), -1);
}

TEST(ActionSurfaceRules, FirstMatchingRowWins)
{
    const QColor blue(10, 132, 255);
    struct Case {
        const char* name;
        bool prominent, destructive, pressed, hovered;
        QColor tint;
    };
    for (const Case& c : {Case{"destructive_hover_beats_prominent", true, true, false, true, red(0.12)},
                          Case{"prominent_beats_pressed", true, false, true, false, withAlpha(blue, 0.15)},
                          Case{"destructive_without_hover_is_plain", false, true, false, false, white(0.025)},
                          Case{"pressed", false, false, true, true, white(0.12)},
                          Case{"hovered", false, false, false, true, white(0.06)}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(actionTint(c.prominent, blue, c.destructive, c.pressed, c.hovered), c.tint);
    }
    EXPECT_EQ(actionText(false, true, true), white(0.38)); // disabled wins over destructive hover
    EXPECT_EQ(actionText(true, true, true), red(1));
}

TEST(PillSurfaceRules, FilledKeepsItsTintButTextTurnsRedOnDestructiveHover)
{
    const QColor green(48, 209, 88);
    EXPECT_EQ(pillTint(green, true, true, true), withAlpha(green, 0.16));
    EXPECT_EQ(pillText(true, true, true), red(1));
    EXPECT_EQ(pillTint(green, false, true, true), red(0.15));
    EXPECT_EQ(pillText(false, false, false), white(0.82));
    EXPECT_EQ(pillText(true, false, false), white(0.95));
}

TEST(GlassRules, ReducedTransparencyDropsTheTint)
{
    EXPECT_EQ(glassFill(QColor(255, 0, 0, 200), true), grey(0.12));
    EXPECT_NE(glassFill(QColor(255, 0, 0, 200), false), glassFill(QColor(0, 0, 255, 200), false));
    // Prominent pills keep their accent while pressed; plain ones brighten.
    EXPECT_EQ(glassPillTint(true, QColor(Qt::blue), true), glassPillTint(true, QColor(Qt::blue), false));
    EXPECT_EQ(glassPillTint(false, QColor(Qt::blue), true), white(0.12));
}

TEST(NativeActionRules, WhiteProminentReadsBlack)
{
    EXPECT_EQ(nativeActionForeground(true, QColor(Qt::white), true), QColor(Qt::black));
    EXPECT_EQ(nativeActionForeground(true, QColor(Qt::white), false), white(0.8));
    EXPECT_EQ(nativeActionForeground(false, QColor(Qt::white), true), white(0.9));
    EXPECT_EQ(nativeActionForeground(true, QColor(10, 132, 255), true), white(0.9));
    EXPECT_DOUBLE_EQ(installerOpacity(true, false), 0.75); // pressed wins
    EXPECT_DOUBLE_EQ(installerOpacity(false, false), 0.45);
    EXPECT_EQ(stepperPlate(false, true).alpha(), 0);
}

TEST(HeaderMenuTracking, ClosingReportsInsideAfterAChoice)
{
    HeaderMenuState state;
    QSignalSpy tracking(&state, &HeaderMenuState::tracking);
    struct Step {
        const char* name;
        int choose; // -2: no choice
        bool pointerInWindow;
        bool inside;
    };
    for (const Step& s : {Step{"escape_outside", -2, false, false}, Step{"escape_inside", -2, true, true},
                          Step{"chosen_entry", 1, false, true}, Step{"bad_tag", 5, false, false}}) {
        SCOPED_TRACE(s.name);
        tracking.clear();
        state.opened();
        if (s.choose != -2) {
            EXPECT_EQ(state.choose(s.choose, 3), s.choose < 3);
        }
        state.closed(s.pointerInWindow);
        ASSERT_EQ(tracking.count(), 2);
        EXPECT_EQ(tracking.at(0), (QVariantList{true, true}));
        EXPECT_EQ(tracking.at(1), (QVariantList{false, s.inside}));
    }
}

} // namespace
} // namespace tarvio
