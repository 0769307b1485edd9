#include "settings/pages/system/keepawakepage.h"

#include "platform/fake/fakeclock.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

// A keep-awake that records its starts.
struct KeepAwakeRig {
    FakeClock clock{QDateTime(QDate(2026, 1, 5), QTime(10, 0))};
    bool awake = false;
    std::optional<QDateTime> until;
    QList<std::pair<std::optional<QDateTime>, bool>> starts;
    int stops = 0;
    QString language = QStringLiteral("en");
    KeepAwakePage page{clock,
                       {[this] { return awake; }, [this] { return until; },
                        [this](const std::optional<QDateTime>& u, bool notify) {
                            starts.append({u, notify});
                            awake = true;
                            until = u;
                        },
                        [this] {
                            ++stops;
                            awake = false;
                            until.reset();
                        },
                        [this] { return language; }}};
};

TEST(KeepAwakePage, SwitchStartsWithoutEndAndStops)
{
    KeepAwakeRig rig;
    rig.page.setAwake(false); // already off: nothing
    EXPECT_EQ(rig.stops, 0);
    rig.page.setAwake(true);
    ASSERT_EQ(rig.starts.size(), 1);
    EXPECT_EQ(rig.starts[0], std::make_pair(std::optional<QDateTime>(), true));
    EXPECT_FALSE(rig.page.hasUntil());
    rig.page.setAwake(true); // already on: nothing
    EXPECT_EQ(rig.starts.size(), 1);
    rig.page.setAwake(false);
    EXPECT_EQ(rig.stops, 1);
}

TEST(KeepAwakePage, QuickDurationsAndUntilStopped)
{
    KeepAwakeRig rig;
    QStringList titles;
    for (const QVariant& d : rig.page.durations())
        titles << d.toMap().value(QStringLiteral("title")).toString();
    EXPECT_EQ(titles, QStringList({"15 min", "30 min", "60 min", "120 min", "240 min"}));

    rig.page.startFor(30);
    EXPECT_EQ(rig.starts.last().first, rig.clock.now().addSecs(1800));
    EXPECT_TRUE(rig.starts.last().second);
    EXPECT_TRUE(rig.page.hasUntil());
    EXPECT_FALSE(rig.page.untilText().isEmpty());
    // A new start counts from the click and replaces the end.
    rig.clock.advance(60);
    rig.page.startFor(15);
    EXPECT_EQ(rig.starts.last().first, rig.clock.now().addSecs(900));
    rig.page.startUntilStopped();
    EXPECT_EQ(rig.starts.last().first, std::nullopt);
    EXPECT_FALSE(rig.page.hasUntil());
    EXPECT_TRUE(rig.page.untilText().isEmpty());
}

TEST(KeepAwakePage, DeadlineIsTodayOrTomorrow)
{
    const QDateTime now(QDate(2026, 1, 5), QTime(10, 0));
    struct Case {
        int hour, minute;
        QDateTime expected;
    };
    const Case cases[] = {
        {17, 0, QDateTime(QDate(2026, 1, 5), QTime(17, 0))},
        {9, 59, QDateTime(QDate(2026, 1, 6), QTime(9, 59))},
        {10, 0, QDateTime(QDate(2026, 1, 6), QTime(10, 0))}, // not later than now
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepAwakePage::deadline(c.hour, c.minute, now), c.expected) << c.hour << ":" << c.minute;

    // The picker starts an hour ahead; a window left open past midnight
    // still starts at the picked time of the day it is now.
    KeepAwakeRig rig;
    EXPECT_EQ(rig.page.deadlineHour(), 11);
    EXPECT_EQ(rig.page.deadlineMinute(), 0);
    rig.page.setDeadlineHour(8);
    rig.page.setDeadlineMinute(30);
    rig.clock.advance(15 * 3600); // 01:00 the next day
    rig.page.startUntilDeadline();
    EXPECT_EQ(rig.starts.last().first, QDateTime(QDate(2026, 1, 6), QTime(8, 30)));
    rig.page.setDeadlineHour(99);
    EXPECT_EQ(rig.page.deadlineHour(), 23);
}

} // namespace
