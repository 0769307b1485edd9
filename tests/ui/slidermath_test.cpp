#include "ui/slidermath.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>

namespace tarvio {
namespace {

struct PointerCase {
    const char* name;
    double x;
    double width;
    double lower;
    double upper;
    double step;
    double expected;
};

class SliderPointer : public ::testing::TestWithParam<PointerCase> {};

TEST_P(SliderPointer, ValueUnderPointer)
{
    const auto& c = GetParam();
    EXPECT_NEAR(slider::valueAt(c.x, c.width, c.lower, c.upper, c.step), c.expected, 1e-9);
}

// W = 112 for a 124-point slider.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderPointer,
    ::testing::Values(PointerCase{"far_right_gives_upper", 124, 124, 0, 1, 0.01, 1},
                      PointerCase{"at_knob_centre_gives_lower", 6, 124, 0, 1, 0.01, 0},
                      PointerCase{"left_of_track_gives_lower", -40, 124, 0, 1, 0.01, 0},
                      PointerCase{"third_snaps_to_hundredths", 6 + 0.333 * 112, 124, 0, 1, 0.01, 0.33},
                      PointerCase{"half_step_rounds_away_from_zero", 6 + 0.5 * 112, 124, 0, 3, 1, 2},
                      PointerCase{"seconds_step", 6 + 0.25 * 112, 124, 0, 240, 1, 60},
                      PointerCase{"empty_range_gives_bound", 80, 124, 5, 5, 1, 5},
                      PointerCase{"step_grid_beyond_upper_is_held", 124, 124, 0, 1, 0.4, 1},
                      PointerCase{"narrow_parent_uses_width_one", 7, 8, 0, 10, 1, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SliderMath, FractionAndWidth)
{
    EXPECT_DOUBLE_EQ(slider::fraction(0.5, 0, 1), 0.5);
    EXPECT_DOUBLE_EQ(slider::fraction(-1, 0, 1), 0);
    EXPECT_DOUBLE_EQ(slider::fraction(2, 0, 1), 1);
    EXPECT_DOUBLE_EQ(slider::fraction(std::numeric_limits<double>::quiet_NaN(), 0, 1), 1);
    EXPECT_DOUBLE_EQ(slider::fraction(5, 5, 5), 0); // empty range at its bound
    EXPECT_DOUBLE_EQ(slider::usableWidth(10), 1);
    EXPECT_DOUBLE_EQ(slider::usableWidth(124), 112);
}

TEST(SliderMath, AccessibilityValue)
{
    EXPECT_EQ(slider::accessibilityValue(0.5, 0, 1), QStringLiteral("50%"));
    EXPECT_EQ(slider::accessibilityValue(0.125, 0, 1), QStringLiteral("13%"));
    EXPECT_EQ(slider::accessibilityValue(42.9, 0, 100), QStringLiteral("42"));
    EXPECT_EQ(slider::accessibilityValue(-3.7, -10, 10), QStringLiteral("-3"));
    EXPECT_EQ(slider::accessibilityValue(std::numeric_limits<double>::infinity(), 0, 1), QString());
}

TEST(SliderMath, AdjustStopsAtBoundsOffGrid)
{
    EXPECT_DOUBLE_EQ(slider::increment(0.995, 1, 0.01), 1);
    EXPECT_DOUBLE_EQ(slider::decrement(0.004, 0, 0.01), 0);
    EXPECT_DOUBLE_EQ(slider::increment(0.333, 1, 0.01), 0.343); // no snapping
}

class PrecisionSliderModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.setWidth(124);
        model.setFrom(0);
        model.setTo(1);
        model.setStep(0.01);
        model.setValue(0.2);
    }
    PrecisionSliderModel model;
};

TEST_F(PrecisionSliderModelTest, LiveDragWritesEveryChange)
{
    QSignalSpy writes(&model, &PrecisionSliderModel::valueWritten);
    model.dragTo(6 + 0.5 * 112);
    model.dragTo(6 + 0.6 * 112);
    model.dragTo(6 + 0.7 * 112);
    model.endDrag();
    ASSERT_EQ(writes.count(), 3);
    EXPECT_NEAR(writes.last().first().toDouble(), 0.7, 1e-9);
    EXPECT_FALSE(model.dragging());
}

TEST_F(PrecisionSliderModelTest, CommitOnReleaseKeepsADraftAndWritesOnce)
{
    model.setCommitOnRelease(true);
    QSignalSpy writes(&model, &PrecisionSliderModel::valueWritten);
    // given a drag across the slider
    model.dragTo(6 + 0.5 * 112);
    model.dragTo(6 + 0.9 * 112);
    // then the draft is shown, the value untouched
    EXPECT_TRUE(model.dragging());
    EXPECT_NEAR(model.shownValue(), 0.9, 1e-9);
    EXPECT_DOUBLE_EQ(model.value(), 0.2);
    EXPECT_EQ(writes.count(), 0);
    // when released, the last drawn value is written once
    model.endDrag();
    ASSERT_EQ(writes.count(), 1);
    EXPECT_NEAR(writes.first().first().toDouble(), 0.9, 1e-9);
    EXPECT_FALSE(model.dragging());
    model.endDrag();
    EXPECT_EQ(writes.count(), 1);
}

TEST_F(PrecisionSliderModelTest, ExternalValueDoesNotMoveADraft)
{
    model.setCommitOnRelease(true);
    model.dragTo(6 + 0.5 * 112);
    model.setValue(0.8); // e.g. the player's position moved on
    EXPECT_NEAR(model.shownValue(), 0.5, 1e-9);
    model.endDrag();
    EXPECT_NEAR(model.value(), 0.5, 1e-9);
}

TEST_F(PrecisionSliderModelTest, GeometryFollowsShownValue)
{
    model.setValue(0.5);
    EXPECT_DOUBLE_EQ(model.knobX(), 56);
    EXPECT_DOUBLE_EQ(model.fillWidth(), 62);
    model.setValue(0);
    EXPECT_DOUBLE_EQ(model.fillWidth(), 6);
}

TEST_F(PrecisionSliderModelTest, AccessibilityAdjustWritesDirectlyEvenWithCommitOnRelease)
{
    model.setCommitOnRelease(true);
    QSignalSpy writes(&model, &PrecisionSliderModel::valueWritten);
    model.increment();
    ASSERT_EQ(writes.count(), 1);
    EXPECT_NEAR(model.value(), 0.21, 1e-9);
}

} // namespace
} // namespace tarvio
