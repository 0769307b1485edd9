// The slide-to-unlock rule: travel, the start zone, the 84 % release and
// the spring back.
#include "island/morph/morphlayout.h"
#include "island/morph/unlockslider.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace tarvio::morph;

namespace {

UnlockSlider::Release dragTo(UnlockSlider& s, double startX, double dx, double width = 300)
{
    s.press(startX);
    s.move(dx / 2, 0, width);
    s.move(dx, 1, width);
    return s.release(width);
}

TEST(UnlockSliderTest, Travel)
{
    EXPECT_EQ(UnlockSlider::travel(300), 254);
    EXPECT_EQ(UnlockSlider::travel(46), 1);
    EXPECT_EQ(UnlockSlider::travel(20), 1);
    EXPECT_EQ(UnlockSlider::travel(std::numeric_limits<double>::quiet_NaN()), 1);
}

TEST(UnlockSliderTest, ReleaseAtEightyFourPercentUnlocks)
{
    struct Case {
        double dx;
        UnlockSlider::Release release;
    };
    for (const Case& c : {Case{213.36, UnlockSlider::Release::unlock}, Case{213.3, UnlockSlider::Release::snapBack},
                          Case{400, UnlockSlider::Release::unlock}, Case{20, UnlockSlider::Release::snapBack}}) {
        SCOPED_TRACE(c.dx);
        UnlockSlider s;
        EXPECT_EQ(dragTo(s, 20, c.dx), c.release);
        EXPECT_FALSE(s.dragging());
        if (c.release == UnlockSlider::Release::unlock) {
            EXPECT_GE(s.offset(), 213.36) << "the knob stays where it was let go";
        }
    }
}

TEST(UnlockSliderTest, StartZoneAndClamping)
{
    UnlockSlider inside;
    inside.press(54);
    inside.move(100, 0, 300);
    EXPECT_TRUE(inside.dragging());
    EXPECT_EQ(inside.offset(), 100);
    inside.move(-30, 0, 300);
    EXPECT_EQ(inside.offset(), 0) << "left of the start";
    inside.move(999, 0, 300);
    EXPECT_EQ(inside.offset(), 254) << "past the end";

    UnlockSlider outside;
    EXPECT_EQ(dragTo(outside, 55, 260), UnlockSlider::Release::snapBack);
    EXPECT_EQ(outside.offset(), 0) << "ignored for its whole length";

    UnlockSlider small;
    small.press(10);
    small.move(3, 0, 300);
    EXPECT_FALSE(small.dragging()) << "under the minimum distance";
    small.move(3, 3, 300);
    EXPECT_TRUE(small.dragging());
}

TEST(UnlockSliderTest, KnobLabelAndValueFollowProgress)
{
    UnlockSlider s;
    s.press(10);
    s.move(203.1, 0, 300);
    EXPECT_EQ(UnlockSlider::knobSymbol(s.progress(300)), QStringLiteral("hand.point.up.left.fill"));
    s.move(203.3, 0, 300);
    EXPECT_EQ(UnlockSlider::knobSymbol(s.progress(300)), QStringLiteral("lock.open.fill"));
    EXPECT_DOUBLE_EQ(s.fillWidth(), 203.3 + 44);
    EXPECT_EQ(UnlockSlider::accessibilityValue(s.progress(300)), QStringLiteral("80%"));
    EXPECT_DOUBLE_EQ(UnlockSlider::labelOpacity(0), 0.48);
    EXPECT_DOUBLE_EQ(UnlockSlider::labelOpacity(1), 0);
}

TEST(UnlockSliderTest, SpringsBackOrJumpsWithReducedMotion)
{
    UnlockSlider s;
    dragTo(s, 10, 150);
    s.beginSnapBack(false);
    EXPECT_TRUE(s.snappingBack());
    EXPECT_TRUE(s.advanceSnapBack(0.05));
    EXPECT_GT(s.offset(), 0);
    EXPECT_LT(s.offset(), 150);
    EXPECT_TRUE(s.advanceSnapBack(0.2));
    EXPECT_LT(std::abs(s.offset()), 20) << "most of the way back in 0.2 s";
    EXPECT_FALSE(s.advanceSnapBack(springSettleTime(0.32, 0.82)));
    EXPECT_EQ(s.offset(), 0);

    UnlockSlider reduced;
    dragTo(reduced, 10, 150);
    reduced.beginSnapBack(true);
    EXPECT_EQ(reduced.offset(), 0);
    EXPECT_FALSE(reduced.snappingBack());
}

TEST(UnlockSliderTest, SpringCurve)
{
    EXPECT_EQ(springProgress(0.32, 0.82, 0), 0);
    EXPECT_NEAR(springProgress(0.32, 0.82, springSettleTime(0.32, 0.82)), 1, 1e-3);
    EXPECT_GT(springProgress(0.32, 0.82, 0.28), 1) << "an underdamped spring swings past";
    EXPECT_LE(springProgress(0.32, 1.0, 0.2), 1) << "a critically damped one does not";
    EXPECT_EQ(springProgress(0, 0.82, 0.1), 1);
}

TEST(UnlockSliderModelTest, EmitsUnlockOnlyForALongEnoughSlide)
{
    UnlockSliderModel model;
    model.setWidth(300);
    QSignalSpy unlocked(&model, &UnlockSliderModel::unlocked);
    model.press(20);
    model.move(100, 0);
    model.release();
    EXPECT_EQ(unlocked.count(), 0);
    EXPECT_TRUE(model.snappingBack());

    model.press(20);
    model.move(240, 0);
    EXPECT_EQ(model.knobSymbol(), QStringLiteral("lock.open.fill"));
    model.release();
    EXPECT_EQ(unlocked.count(), 1);

    model.activate();
    EXPECT_EQ(unlocked.count(), 2) << "the accessibility action unlocks directly";
}

} // namespace
