#include "features/ai/usage/quotaalerts.h"

#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tarvio;

namespace {

constexpr double t0 = 1'800'000'000; // "now", seconds since 1970

AIQuotaWindow window(double used, const char* kind = "5h", double resetsIn = 3600, std::int64_t minutes = 300)
{
    return {"Claude", "five_hour", kind, used, minutes, quotaInstant(t0 + resetsIn)};
}

int stageOf(AIQuotaAlertPolicy& policy, double used, double resetsIn = 3600)
{
    const auto got = policy.next({window(used, "5h", resetsIn)}, quotaInstant(t0), quotaInstant(t0));
    return got ? AIQuotaAlertPolicy::stage(got->usedPercent) : 0;
}

TEST(AIQuotaAlertPolicy, StagesAndEligibility)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double used;
        int stage;
    } cases[] = {{79.99, 0}, {80, 1}, {94.999, 1}, {95, 2}, {99.99, 2}, {100, 3}, {100.5, 0}, {-1, 0}, {nan, 0}, {-0.0, 0}};
    for (const auto& c : cases) {
        AIQuotaAlertPolicy policy;
        EXPECT_EQ(stageOf(policy, c.used), c.stage) << c.used;
    }
    AIQuotaAlertPolicy policy;
    EXPECT_FALSE(policy.next({window(90, "a", 0)}, quotaInstant(t0), quotaInstant(t0))); // resets now
    EXPECT_FALSE(policy.next({window(90, "a", 60, 0)}, quotaInstant(t0), quotaInstant(t0))); // no length
    // A reset time with no 64-bit second count has no cycle: skipped.
    EXPECT_FALSE(policy.next({window(90, "a", 1e300)}, quotaInstant(t0), quotaInstant(t0)));
}

TEST(AIQuotaAlertPolicy, EachStageOncePerCycle)
{
    AIQuotaAlertPolicy rising;
    EXPECT_EQ(stageOf(rising, 82), 1);
    EXPECT_EQ(stageOf(rising, 82), 0); // same observation again
    EXPECT_EQ(stageOf(rising, 96), 2);
    EXPECT_EQ(stageOf(rising, 85), 0); // falling
    EXPECT_EQ(stageOf(rising, 100), 3);
    EXPECT_EQ(stageOf(rising, 85, 7200), 1); // a new cycle after a reset

    AIQuotaAlertPolicy jumping;
    EXPECT_EQ(stageOf(jumping, 70), 0);
    EXPECT_EQ(stageOf(jumping, 100), 3);
    EXPECT_EQ(stageOf(jumping, 96), 0);
}

TEST(AIQuotaAlertPolicy, FreshnessChoiceAndPruning)
{
    AIQuotaAlertPolicy policy;
    policy.marks["old"] = {1, quotaInstant(t0)}; // expires exactly now
    struct Case {
        double offset;
        bool accepted;
    } cases[] = {{30, true}, {30.001, false}, {-300, true}, {-300.001, false}};
    for (const auto& c : cases) {
        AIQuotaAlertPolicy p = policy;
        EXPECT_EQ(bool(p.next({window(90)}, quotaInstant(t0 + c.offset), quotaInstant(t0))), c.accepted) << c.offset;
        EXPECT_FALSE(p.marks.count("old"));
    }

    // Higher share first; equal shares by id.
    AIQuotaAlertPolicy two;
    const std::vector<AIQuotaWindow> both{window(85, "a"), window(97, "b")};
    EXPECT_EQ(two.next(both, quotaInstant(t0), quotaInstant(t0))->kind, "b");
    EXPECT_EQ(two.next(both, quotaInstant(t0), quotaInstant(t0))->kind, "a");
    AIQuotaAlertPolicy tie;
    EXPECT_EQ(tie.next({window(90, "z"), window(90, "m")}, quotaInstant(t0), quotaInstant(t0))->kind, "m");

    EXPECT_FALSE(two.next({}, quotaInstant(t0), quotaInstant(t0)));
}

TEST(AIQuotaAlertPolicy, KeepsAtMost64MarksDroppingTheSoonest)
{
    AIQuotaAlertPolicy policy;
    for (int i = 0; i < 64; ++i)
        policy.marks["k" + std::to_string(i)] = {1, quotaInstant(t0 + 1000 + i)};
    const auto got = policy.next({window(90, "soon", 10)}, quotaInstant(t0), quotaInstant(t0));
    ASSERT_TRUE(got);
    EXPECT_EQ(policy.marks.size(), 64u);
    EXPECT_FALSE(policy.marks.count(*got->cycle())); // the new mark expires first
}

struct Alerts {
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeClock clock{QDateTime::fromSecsSinceEpoch(qint64(t0), Qt::UTC)};
    std::unique_ptr<AIQuotaAlerts> alerts = std::make_unique<AIQuotaAlerts>(defaults, island, clock);
    void observe(double used) { alerts->receive({window(used)}, quotaInstant(t0)); }
    bool stored() const { return defaults.contains(QString::fromLatin1(AIQuotaAlerts::storageKey)); }
};

TEST(AIQuotaAlerts, SwitchAndLockKeepEverything)
{
    Alerts a;
    a.island.record.extra.quotaAlerts = false;
    a.observe(96);
    a.island.record.extra.quotaAlerts = true;
    a.island.locked = true;
    a.observe(96);
    EXPECT_TRUE(a.island.banners.isEmpty());
    EXPECT_FALSE(a.stored());
    a.island.locked = false;
    a.observe(96);
    ASSERT_EQ(a.island.banners.size(), 1);
    const auto& b = a.island.banners[0];
    EXPECT_TRUE(b.isAIQuota && b.verbatimTitle);
    EXPECT_EQ(b.destinationTab, IslandTab::usage);
    EXPECT_EQ(b.symbol, QStringLiteral("gauge.with.dots.needle.67percent"));
    EXPECT_TRUE(a.island.sounds.isEmpty());
}

TEST(AIQuotaAlerts, MarksSurviveARestart)
{
    Alerts a;
    a.observe(90);
    ASSERT_TRUE(a.stored());
    const auto bytes = *a.defaults.dataValue(QString::fromLatin1(AIQuotaAlerts::storageKey));
    const auto marks = AIQuotaAlerts::decodeMarks(bytes);
    ASSERT_TRUE(marks && marks->size() == 1);
    EXPECT_DOUBLE_EQ(secondsSince1970(marks->begin()->second.expires), t0 + 3600);
    EXPECT_NE(bytes.indexOf(QByteArray::number(qint64(t0 + 3600 - 978307200))), -1); // 2001 epoch

    a.alerts = std::make_unique<AIQuotaAlerts>(a.defaults, a.island, a.clock);
    a.observe(90);
    EXPECT_EQ(a.island.banners.size(), 1);

    for (const char* bad : {"x", "[]", R"({"c":{"stage":1}})", R"({"c":{"stage":1.5,"expires":1}})"})
        EXPECT_FALSE(AIQuotaAlerts::decodeMarks(bad)) << bad;
}

TEST(AIQuotaAlerts, UnreadableMarksAreSetAsideBeforeTheFirstWrite)
{
    for (const DefaultsValue& bad : {DefaultsValue::data(R"({"c":{"stage":1.5,"expires":1}})"),
                                     DefaultsValue::string("x")}) {
        Alerts a;
        const QString key = QString::fromLatin1(AIQuotaAlerts::storageKey);
        a.defaults.setValue(key, bad);
        a.alerts = std::make_unique<AIQuotaAlerts>(a.defaults, a.island, a.clock);
        EXPECT_TRUE(a.alerts->policy().marks.empty());
        a.observe(90);
        EXPECT_EQ(a.defaults.value(QString::fromLatin1(AIQuotaAlerts::unreadableKey)), bad);
        ASSERT_TRUE(a.defaults.dataValue(key));
        EXPECT_TRUE(AIQuotaAlerts::decodeMarks(*a.defaults.dataValue(key)));
    }
}

TEST(AIQuotaAlerts, Texts)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Alerts a;
    a.island.record.language = QStringLiteral("en");
    a.observe(99.6);
    ASSERT_EQ(a.island.banners.size(), 1);
    EXPECT_EQ(a.island.banners[0].title, QString::fromUtf8("Claude — 100% used"));
    EXPECT_TRUE(a.island.banners[0].detail.contains(QStringLiteral("almost reached")));
    EXPECT_EQ(AIQuotaAlerts::percentText(82.5), QStringLiteral("82"));
    EXPECT_EQ(AIQuotaAlerts::percentText(83.5), QStringLiteral("84"));
    EXPECT_EQ(AIQuotaAlerts::lengthText(300), QStringLiteral("5h"));
    EXPECT_EQ(AIQuotaAlerts::lengthText(10080), QStringLiteral("7d"));
    EXPECT_EQ(AIQuotaAlerts::lengthText(1441), QStringLiteral("1d 1m"));
    EXPECT_FALSE(AIQuotaAlerts::lengthText(std::numeric_limits<std::int64_t>::max()).isEmpty());
}

} // namespace
