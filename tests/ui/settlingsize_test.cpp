// SettlingSize: a size is in motion from each counted change until it holds
// still, and content is laid out at the held size meanwhile, in the same
// step as the change, never at a size between.
#include "ui/settlingsize.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(SettlingSize, MovesFromEachChangeUntilItHoldsStill)
{
    SettlingSize s;
    s.setInterval(40);
    s.setHoldWidth(800);
    s.setHoldHeight(400);
    s.setCounting(false);
    s.setWidth(820);
    s.setHeight(420);
    EXPECT_FALSE(s.moving()) << "a change while not counting is no motion";
    EXPECT_EQ(s.laidOut(), QSizeF(820, 420));
    s.setCounting(true);

    // Each change lays out at the held size already, as it starts the motion.
    std::vector<QSizeF> seen;
    QObject::connect(&s, &SettlingSize::laidOutChanged, [&] { seen.push_back(s.laidOut()); });
    s.setWidth(300);
    EXPECT_TRUE(s.moving());
    EXPECT_EQ(s.laidOut(), QSizeF(800, 420));
    s.setHeight(100);
    EXPECT_EQ(s.laidOut(), QSizeF(800, 400));
    QTest::qWait(20);
    s.setWidth(310);
    QTest::qWait(25);
    EXPECT_TRUE(s.moving()) << "the last change restarts the wait";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !s.moving(); }, 1000));
    EXPECT_EQ(s.laidOut(), QSizeF(310, 100)) << "still, the content takes the size itself";
    EXPECT_EQ(seen, (std::vector<QSizeF>{{800, 420}, {800, 400}, {310, 100}}));

    // The window moving holds the layout too; counting ending stops motion.
    s.setResting(false);
    EXPECT_EQ(s.laidOut(), QSizeF(800, 400));
    s.setResting(true);
    s.settle();
    EXPECT_TRUE(s.moving()) << "asked for, motion starts without a change";
    s.setCounting(false);
    EXPECT_FALSE(s.moving());
    EXPECT_EQ(s.laidOut(), QSizeF(310, 100));
}

} // namespace
