// The slider rows' numbers: ticks, snapping, keys at the bounds, the
// disabled slider, the stepper buttons and the value texts.
#include "settings/controls/settingsslider.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>

using namespace tarvio;
using namespace tarvio::settingsslider;

namespace {

struct TickCase {
    double lower, upper, step;
    std::optional<double> tick;
    int expected;
};

TEST(SliderCore, TickCountIsTheGridClampedToTwoAndEightyOne)
{
    const TickCase cases[] = {
        {20, 200, 20, std::nullopt, 10}, {400, 1440, 10, 20.0, 53}, {0, 1, 0.0001, std::nullopt, 81},
        {5, 5, 1, std::nullopt, 2},      {0, 10, 1, 50.0, 2},       {0.05, 2.0, 0.05, std::nullopt, 40},
        {0, 1, 0, std::nullopt, 81},     // a zero step counts as 0.001
    };
    for (const auto& c : cases)
        EXPECT_EQ(tickCount(c.lower, c.upper, c.step, c.tick), c.expected) << c.lower << ".." << c.upper << " / " << c.step;
}

TEST(SliderCore, SnapsFromTheLowerBoundHalvesAwayAndClamps)
{
    EXPECT_DOUBLE_EQ(snapped(29.9, 20, 200, 20), 20);
    EXPECT_DOUBLE_EQ(snapped(30, 20, 200, 20), 40); // half a step: away from zero
    EXPECT_DOUBLE_EQ(snapped(28, 0, 100, 5), 30);
    EXPECT_DOUBLE_EQ(snapped(215, 20, 200, 20), 200);
    EXPECT_DOUBLE_EQ(snapped(-5, 20, 200, 20), 20);
    EXPECT_DOUBLE_EQ(snapped(std::nan(""), 20, 200, 20), 20);
    // The grid starts at the lower bound, not at zero.
    EXPECT_DOUBLE_EQ(snapped(7.4, 3, 30, 5), 8);
}

TEST(SliderCore, KeysMoveOneStepAndStopAtTheBoundsAndWhenDisabled)
{
    EXPECT_EQ(adjusted(23, +1, 5, 0, 100, true), 28.0);
    EXPECT_EQ(adjusted(23, -1, 5, 0, 100, true), 18.0);
    EXPECT_EQ(adjusted(98, +1, 5, 0, 100, true), 100.0);
    EXPECT_EQ(adjusted(100, +1, 5, 0, 100, true), std::nullopt);
    EXPECT_EQ(adjusted(0, -1, 5, 0, 100, true), std::nullopt);
    EXPECT_EQ(adjusted(50, +1, 5, 0, 100, false), std::nullopt);
}

TEST(SliderCore, ModelWritesEverySnappedStepOfADragAndOneStepPerKey)
{
    SettingsSliderModel slider;
    slider.setFrom(20);
    slider.setTo(200);
    slider.setStep(20);
    slider.setValue(20);
    slider.setWidth(190); // the knob's centre runs 5 ... 185
    QSignalSpy written(&slider, &SettingsSliderModel::valueWritten);
    QSignalSpy started(&slider, &SettingsSliderModel::dragStarted);
    QSignalSpy ended(&slider, &SettingsSliderModel::dragEnded);

    slider.press(5);
    for (double x = 5; x <= 185; x += 9)
        slider.move(x);
    EXPECT_TRUE(slider.dragging());
    EXPECT_EQ(ended.count(), 0); // every value is written while the drag goes on
    slider.release();
    ASSERT_EQ(started.count(), 1);
    ASSERT_EQ(ended.count(), 1);
    ASSERT_GT(written.count(), 10);
    for (const auto& args : written) {
        const double v = args.at(0).toDouble();
        EXPECT_EQ(std::fmod(v, 20.0), 0.0) << v;
        EXPECT_GE(v, 20);
        EXPECT_LE(v, 200);
    }
    EXPECT_DOUBLE_EQ(written.last().at(0).toDouble(), 200);

    // The right arrow at the upper bound sends nothing.
    written.clear();
    EXPECT_FALSE(slider.adjust(+1));
    EXPECT_EQ(written.count(), 0);
    EXPECT_TRUE(slider.adjust(-1));
    EXPECT_DOUBLE_EQ(written.last().at(0).toDouble(), 180);

    // Off the grid: the key moves by a step, the write snaps it.
    slider.setFrom(0);
    slider.setTo(100);
    slider.setStep(5);
    slider.setValue(23);
    EXPECT_TRUE(slider.adjust(+1));
    EXPECT_DOUBLE_EQ(written.last().at(0).toDouble(), 30);
}

TEST(SliderCore, DisabledSliderIgnoresKeysAndDrags)
{
    SettingsSliderModel slider;
    slider.setWidth(100);
    slider.setValue(0.5);
    slider.setEnabled(false);
    QSignalSpy written(&slider, &SettingsSliderModel::valueWritten);
    EXPECT_FALSE(slider.adjust(+1));
    slider.press(90);
    slider.move(10);
    slider.release();
    EXPECT_EQ(written.count(), 0);
    EXPECT_FALSE(slider.dragging());
}

TEST(SliderCore, KnobAndFillFollowTheValue)
{
    EXPECT_DOUBLE_EQ(knobLeft(0, 0, 1, 110), 0);
    EXPECT_DOUBLE_EQ(knobLeft(1, 0, 1, 110), 100);
    EXPECT_DOUBLE_EQ(knobLeft(0.5, 0, 1, 110), 50);
    EXPECT_DOUBLE_EQ(fillWidth(0.5, 0, 1, 110), 55);
    // Equal bounds put the knob at the left end; NaN counts as the start.
    EXPECT_DOUBLE_EQ(knobLeft(5, 5, 5, 110), 0);
    EXPECT_DOUBLE_EQ(knobLeft(std::nan(""), 0, 1, 110), 0);
    EXPECT_DOUBLE_EQ(valueAt(55, 0, 1, 110), 0.5);
    EXPECT_DOUBLE_EQ(valueAt(-40, 0, 1, 110), 0);
}

TEST(SliderCore, SteppersMoveExactlyOneStepWithinTheRange)
{
    // Off the grid: the buttons keep the offset.
    EXPECT_DOUBLE_EQ(decreased(23, 20, 20), 20);
    EXPECT_DOUBLE_EQ(increased(23, 200, 20), 43);
    EXPECT_DOUBLE_EQ(increased(195, 200, 20), 200);
    EXPECT_FALSE(canDecrease(20, 20));
    EXPECT_TRUE(canIncrease(20, 200));
    EXPECT_TRUE(canDecrease(200, 20));
    EXPECT_FALSE(canIncrease(200, 200));
}

struct TextCase {
    double value, multiplier;
    const char* suffix;
    const char* format;
    const char* expected;
};

TEST(ValueTexts, FormatsAndTheMultiplierPath)
{
    const TextCase cases[] = {
        {0.85, 100, "%", "", "85%"},     {640, 1, "pt", "", "640pt"},    {20, 1, "", "", "20"},
        {2.5, 1, "", "", "3"},           {-2.5, 1, "", "", "-3"},        {0.004, 100, "%", "", "0%"},
        {0.005, 100, "%", "", "1%"},     {0.125, 1, "", "%.2fs", "0.12s"}, // C formatting of the stored value
        {1.5, 1, "", "%.1f×", "1.5×"},   {3, 1, "", "%+.0fpt", "+3pt"},  {-2, 1, "", "%+.0fpt", "-2pt"},
        {0.9, 100, "%", "%.2f", "0.90"}, // the format takes the raw value
        {50, 1, "", "%d", ""},           {50, 1, "", "%s", ""},          {50, 1, "", "%f %f", ""},
        {50, 1, "", "100%%: %.0f", "100%: 50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueText(c.value, c.multiplier, QString::fromUtf8(c.suffix), QString::fromUtf8(c.format)),
                  QString::fromUtf8(c.expected))
            << c.value << " " << c.format;
}

} // namespace
