#include "features/ai/usage/usageledger.h"

#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace tarvio;

namespace {

std::optional<ReportedAIUsage> parsed(const char* reply)
{
    return ReportedAIUsage::parse(nlohmann::json::parse(reply), QStringLiteral("host"), QStringLiteral("m"),
                                  QDateTime(QDate(2026, 3, 4), QTime(23, 59, 59)));
}

TEST(ReportedAIUsage, ParsesOnlyUsableCounts)
{
    const char* refused[] = {
        R"({})",
        R"({"usage":5})",
        R"({"usage":{"completion_tokens":1}})",
        R"({"usage":{"prompt_tokens":1}})",
        R"({"usage":{"prompt_tokens":1.5,"completion_tokens":1}})",
        R"({"usage":{"prompt_tokens":"1","completion_tokens":1}})",
        R"({"usage":{"prompt_tokens":-1,"completion_tokens":1}})",
        R"({"usage":{"prompt_tokens":1,"completion_tokens":100000001}})",
        R"({"usage":{"prompt_tokens":1,"completion_tokens":18446744073709551615}})",
    };
    for (const char* r : refused)
        EXPECT_FALSE(parsed(r)) << r;

    const auto zero = parsed(R"({"usage":{"prompt_tokens":0,"completion_tokens":0}})");
    ASSERT_TRUE(zero);
    EXPECT_EQ(*zero, (ReportedAIUsage{QStringLiteral("2026-03-04"), QStringLiteral("host"), QStringLiteral("m"), 0, 0,
                                      std::nullopt}));
    EXPECT_EQ(parsed(R"({"usage":{"prompt_tokens":2.0,"completion_tokens":100000000}})")->input, 2);
    EXPECT_EQ(parsed(R"({"usage":{"prompt_tokens":1,"completion_tokens":1,"cost":-0.5}})")->cost, std::nullopt);
    EXPECT_EQ(parsed(R"({"usage":{"prompt_tokens":1,"completion_tokens":1,"cost":"1"}})")->cost, std::nullopt);
    EXPECT_EQ(parsed(R"({"usage":{"prompt_tokens":1,"completion_tokens":1,"cost":0}})")->cost, 0.0);
}

struct Ledger {
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeClock clock{QDateTime(QDate(2026, 3, 4), QTime(12, 0))};
    std::unique_ptr<AIUsageLedger> ledger = std::make_unique<AIUsageLedger>(defaults, island, clock);
    ReportedAIUsage usage(qint64 in, qint64 out, const char* day = "2026-03-04") const
    {
        return {QString::fromLatin1(day), QStringLiteral("p"), QStringLiteral("m"), in, out, std::nullopt};
    }
    nlohmann::json stored() const
    {
        return nlohmann::json::parse(defaults.dataValue(QStringLiteral("tarvio.aiUsage"))->toStdString());
    }
};

TEST(AIUsageLedger, BudgetWarnsOncePerDay)
{
    Ledger l;
    l.island.record.extra.usageBudget = 1000;
    l.ledger->record(l.usage(500, 499));
    EXPECT_TRUE(l.island.banners.isEmpty());
    l.ledger->record(l.usage(1, 0)); // exactly the budget
    ASSERT_EQ(l.island.banners.size(), 1);
    EXPECT_EQ(l.island.banners[0].title, QStringLiteral("AI usage"));
    EXPECT_EQ(l.island.banners[0].symbol, QStringLiteral("sparkles"));
    EXPECT_TRUE(l.island.banners[0].isWarning);
    EXPECT_EQ(l.island.sounds.size(), 1);
    l.ledger->record(l.usage(100, 100));
    EXPECT_EQ(l.island.banners.size(), 1);
    EXPECT_EQ(l.ledger->total(), 1200);

    // A record dated yesterday is kept but not counted; it still takes the
    // warning for its own day, as today's total is over the budget.
    l.ledger->record(l.usage(5000, 0, "2026-03-03"));
    EXPECT_EQ(l.ledger->today().size(), 3u);
    EXPECT_EQ(l.stored().size(), 4u);
    EXPECT_EQ(l.island.banners.size(), 2);

    // After deleting the history the warning can come again.
    l.ledger->deleteHistory();
    EXPECT_TRUE(l.stored().empty());
    l.ledger->record(l.usage(1000, 0));
    EXPECT_EQ(l.island.banners.size(), 3);
}

TEST(AIUsageLedger, AlertsOffStillRecords)
{
    Ledger l;
    l.island.record.extra.usageAlerts = false;
    l.island.record.extra.usageBudget = 1000;
    l.ledger->record(l.usage(5000, 0));
    EXPECT_TRUE(l.island.banners.isEmpty());
    EXPECT_TRUE(l.island.sounds.isEmpty());
    EXPECT_EQ(l.ledger->records().size(), 1u);
}

TEST(AIUsageLedger, KeepsTheNewest2000AndReloads)
{
    Ledger l;
    std::vector<ReportedAIUsage> many(2000, l.usage(1, 1));
    many.front().input = 7;
    l.ledger->setRecords(many);
    l.ledger->record(l.usage(2, 2));
    EXPECT_EQ(l.ledger->records().size(), 2000u);
    EXPECT_EQ(l.ledger->records().front().input, 1);
    EXPECT_EQ(l.stored().size(), 2000u);
    EXPECT_FALSE(l.stored()[0].contains("cost"));

    AIUsageLedger again(l.defaults, l.island, l.clock);
    EXPECT_EQ(again.records(), l.ledger->records());
}

TEST(AIUsageLedger, UnreadableStoreIsKeptAsideBeforeTheFirstSave)
{
    for (const char* bad : {"not json", R"({"a":1})", R"([{"day":"d","provider":"p","model":"m","input":1.5,"output":1}])",
                            R"([{"day":"d","provider":"p","model":"m","input":1}])"}) {
        Ledger l;
        l.defaults.setValue(QStringLiteral("tarvio.aiUsage"), DefaultsValue::data(bad));
        l.ledger = std::make_unique<AIUsageLedger>(l.defaults, l.island, l.clock);
        EXPECT_TRUE(l.ledger->records().empty()) << bad;
        EXPECT_EQ(*l.defaults.dataValue(QStringLiteral("tarvio.aiUsage")), QByteArray(bad));
        l.ledger->record(l.usage(1, 1));
        EXPECT_EQ(l.stored().size(), 1u);
        EXPECT_EQ(l.defaults.dataValue(QStringLiteral("tarvio.aiUsage.unreadable")), QByteArray(bad));
    }
}

} // namespace
