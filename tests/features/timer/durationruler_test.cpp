#include "features/timer/durationruler.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <cmath>

using namespace tarvio;

TEST(DurationRuler, PositionOfSeconds)
{
    const struct {
        double seconds, position;
    } cases[] = {{-3, 0}, {std::nan(""), 0}, {30, 6}, {60, 12}, {300, 28}, {3600, 83}, {10800, 107},
                 {20000, 107}, {1e300, 107}, {150, 18}, {5400, 89}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ruler::position(c.seconds), c.position) << c.seconds;
}

TEST(DurationRuler, ValueAtPositionSnapsAndHoldsTheBounds)
{
    const struct {
        double position, seconds;
    } cases[] = {{-1, 5}, {0.4, 5}, {0, 5}, {1, 5}, {12, 60}, {29.5, 390}, {107, 10800}, {200, 10800},
                 {std::nan(""), 10800}, {1e300, 10800}, {6.5, 35}, {12.5, 75}, {83.1, 3630}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ruler::value(c.position), c.seconds) << c.position;
}

TEST(DurationRuler, AdjustedStepsByTheSegment)
{
    const struct {
        double seconds;
        bool increasing;
        double result;
    } cases[] = {{55, true, 60},      {60, false, 55},       {60, true, 120},    {3600, true, 3900},
                 {3600, false, 3540}, {10700, true, 10800},  {75, true, 135},    {5, false, 5},
                 {4000, false, 3700}, {std::nan(""), true, 5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ruler::adjusted(c.seconds, c.increasing), c.result) << c.seconds << " " << c.increasing;
}

TEST(DurationRuler, LabelsAndMajorMarks)
{
    const auto& values = ruler::labelledValues();
    ASSERT_EQ(values.size(), 22u);
    QStringList texts;
    for (std::size_t i = 1; i < values.size(); ++i)
        texts << ruler::labelText(values[i]);
    EXPECT_EQ(texts.join(u' '), QStringLiteral("30s 1 2 3 4 5 10 15 20 25 30 35 40 45 50 55 60 90 120 150 180"));
    for (int mark : {0, 6, 12, 16, 28, 33, 83, 89, 107})
        EXPECT_TRUE(ruler::isMajorMark(mark)) << mark;
    for (int mark : {1, 13, 29, 84, 106})
        EXPECT_FALSE(ruler::isMajorMark(mark)) << mark;
    EXPECT_TRUE(ruler::labelIsCurrent(390, 391));
    EXPECT_FALSE(ruler::labelIsCurrent(390, 391.5));
    EXPECT_DOUBLE_EQ(ruler::countedMarkOpacity(0), 0.88);
    EXPECT_DOUBLE_EQ(ruler::countedMarkOpacity(500), 0.3);
}

TEST(DurationRuler, ADragTicksAtEveryMarkItCrosses)
{
    ruler::Drag drag;
    // From 15 minutes (position 38): the first change sets the mark silently.
    auto step = drag.change(0, 900);
    EXPECT_DOUBLE_EQ(step.position, 38);
    EXPECT_FALSE(step.tick);
    const struct {
        double translation;
        bool tick;
        double seconds;
    } moves[] = {
        {-3, false, 930},  // 38.43: still mark 38
        {-4, true, 930},   // 38.57: rounds to 39
        {-6, false, 945},  // 38.86: still 39
        {-3, true, 930},   // back to 38.43: crossing again
        {-3.6, true, 930}, // 38.51: mark 39 once more
        {2, true, 885},    // 37.71: mark 38
    };
    for (const auto& m : moves) {
        step = drag.change(m.translation, step.seconds);
        EXPECT_EQ(step.tick, m.tick) << m.translation;
        EXPECT_DOUBLE_EQ(step.seconds, m.seconds) << m.translation;
    }
    // Past either end the position holds.
    EXPECT_DOUBLE_EQ(drag.change(-10000, 0).position, 107);
    EXPECT_DOUBLE_EQ(drag.change(-10000, 0).seconds, 10800);
    EXPECT_DOUBLE_EQ(drag.change(10000, 0).position, 0);
    EXPECT_DOUBLE_EQ(drag.change(10000, 0).seconds, 5);
    drag.end();
    EXPECT_FALSE(drag.active());
    EXPECT_FALSE(drag.livePosition());
    // A new drag starts from the duration it is given, without a tick.
    step = drag.change(0, 60);
    EXPECT_DOUBLE_EQ(step.position, 12);
    EXPECT_FALSE(step.tick);
}
