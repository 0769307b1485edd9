// The shared hover of the header actions and the lock's hint, on the fake clock.
#include "island/header/headercontrols.h"

#include "island/root/panelstate.h"
#include "platform/fake/fakeclock.h"

#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::header;

namespace {

class HeaderControlsTest : public testing::Test {
protected:
    FakeClock clock;
    PanelState panel{clock};
};

TEST_F(HeaderControlsTest, MovingToANeighbourKeepsOneActionWidened)
{
    HeaderHover hover(clock, panel);
    hover.entered("Screenshot");
    EXPECT_EQ(panel.hoveredHeaderAction(), QStringLiteral("Screenshot"));
    hover.left("Screenshot", 0.09);
    clock.advance(0.05);
    hover.entered("Pick a color");
    EXPECT_EQ(panel.hoveredHeaderAction(), QStringLiteral("Pick a color")) << "no moment with neither widened";
    clock.advance(0.1);
    EXPECT_EQ(panel.hoveredHeaderAction(), QStringLiteral("Pick a color")) << "the late clear leaves the neighbour";

    hover.left("Pick a color", 0.09);
    clock.advance(0.08);
    EXPECT_EQ(panel.hoveredHeaderAction(), QStringLiteral("Pick a color"));
    clock.advance(0.02);
    EXPECT_TRUE(panel.hoveredHeaderAction().isEmpty());
}

TEST_F(HeaderControlsTest, ReenteringOrLeavingTheRowDropsThePendingClear)
{
    HeaderHover hover(clock, panel);
    hover.entered("Lock");
    hover.left("Lock", 0.12);
    clock.advance(0.1);
    hover.entered("Lock");
    clock.advance(0.5);
    EXPECT_EQ(panel.hoveredHeaderAction(), QStringLiteral("Lock"));

    hover.left("Lock", 0.12);
    EXPECT_TRUE(hover.clearPending("Lock"));
    hover.forget("Lock");
    EXPECT_FALSE(hover.clearPending("Lock"));
}

TEST_F(HeaderControlsTest, LockHintShakesThenGoesAndAClickRestartsIt)
{
    HoldHint hint(clock, panel);
    QList<double> offsets;
    QObject::connect(&hint, &HoldHint::changed, [&] {
        if (offsets.isEmpty() ? hint.shakeOffset() != 0 : offsets.last() != hint.shakeOffset())
            offsets << hint.shakeOffset();
    });
    hint.show("Lock", false);
    EXPECT_TRUE(hint.showHint());
    EXPECT_EQ(panel.hoveredHeaderAction(), QStringLiteral("Lock"));
    clock.advance(0.2);
    hint.show("Lock", false); // a second quick click
    clock.advance(5 * 0.075 + 1.19);
    EXPECT_TRUE(hint.showHint()) << "1.2 s after the new sequence's last step";
    clock.advance(0.02);
    EXPECT_FALSE(hint.showHint());
    EXPECT_EQ(offsets, (QList<double>{-4, 4, -3, -4, 4, -3, 3, 0})) << "the shake starts again from the first offset";
}

TEST_F(HeaderControlsTest, LockHintWithoutMotionDoesNotShake)
{
    HoldHint hint(clock, panel);
    hint.show("Lock", true);
    EXPECT_EQ(hint.shakeOffset(), 0);
    clock.advance(1.19);
    EXPECT_TRUE(hint.showHint());
    clock.advance(0.02);
    EXPECT_FALSE(hint.showHint());
}

} // namespace
