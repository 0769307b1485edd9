// What the statistics popover and the System card show for the model's
// figures: rows, gauges, byte counts, process order and the card's texts.
#include "features/info/infomodule.h"
#include "features/info/qml/statisticsmodel.h"
#include "features/info/statisticsview.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"

#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::statisticsview;

namespace {

// A model whose every sample is the snapshot the test set.
struct Loaded {
    explicit Loaded(StatisticsSnapshot s)
        : snapshot(std::move(s))
    {
        stats.start(true);
    }
    FakeClock clock;
    StatisticsSnapshot snapshot;
    SystemStatistics stats{clock, [this](bool, SystemStatistics::Reply reply) { reply(snapshot); }};
};

QString english(const QString& s) { return s; }

const Row* rowTitled(const std::vector<Row>& rows, const QString& title)
{
    for (const auto& r : rows)
        if (r.title == title)
            return &r;
    return nullptr;
}

TEST(StatisticsView, PercentAndGaugeRules)
{
    EXPECT_EQ(percentText(0.499), QStringLiteral("49%")) << "truncated, not rounded";
    EXPECT_EQ(percentText(1.0), QStringLiteral("100%"));
    EXPECT_EQ(percentText(std::nullopt), QStringLiteral("—"));
    struct Case {
        double fraction;
        const char* color;
        double width;
    };
    for (const Case& c : {Case{0.65, "orange", 26}, Case{0.81, "red", 32.4}, Case{0.6, "green", 24},
                          Case{1.25, "red", 40}, Case{-1, "green", 0}}) {
        EXPECT_EQ(gaugeColor(c.fraction), QString::fromLatin1(c.color)) << c.fraction;
        EXPECT_DOUBLE_EQ(gaugeWidth(c.fraction), c.width) << c.fraction;
    }
}

TEST(StatisticsView, ByteCountsClampAndUseTheirStyle)
{
    const QLocale c = QLocale::c();
    for (double odd : {0.0, -5.0, std::nan(""), -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(byteCount(odd, ByteStyle::file, c), byteCount(0, ByteStyle::file, c)) << odd;
    EXPECT_EQ(byteCount(1e30, ByteStyle::file, c), c.formattedDataSize(INT64_MAX, 1, QLocale::DataSizeSIFormat));
    EXPECT_EQ(byteCount(1500.9, ByteStyle::file, c), QStringLiteral("1.5 kB"));
    EXPECT_EQ(byteCount(1e6, ByteStyle::memory, c), QStringLiteral("976.6 kB")) << "memory counts in 1024s";
    EXPECT_EQ(byteCount(1e6, ByteStyle::file, c), QStringLiteral("1.0 MB")) << "files in 1000s";
}

TEST(StatisticsView, RowsInOrderWithFansAndStorage)
{
    StatisticsSnapshot s;
    s.cpu = 0.65;
    s.temperature = 54.9;
    s.fans = {7500, 1200};
    s.gpu = 0.2;
    s.memory = 0.5;
    s.usedMemory = 2048;
    s.didSampleDisk = true;
    s.diskFree = 100;
    s.diskTotal = 400;
    Loaded m(s);
    const auto rows = panelRows(m.stats, english, QLocale::c());
    std::vector<QString> titles;
    for (const auto& r : rows)
        titles.push_back(r.title);
    EXPECT_EQ(titles, (std::vector<QString>{"CPU", "CPU temperature", "Fan 1", "Fan 2", "GPU", "Memory", "Storage",
                                            "Download", "Upload"}));
    EXPECT_EQ(rows[0].value, QStringLiteral("65%"));
    EXPECT_EQ(rows[1].value, QStringLiteral("54°C"));
    EXPECT_FALSE(rows[1].fraction);
    EXPECT_EQ(rows[2].value, QStringLiteral("7500 rpm"));
    EXPECT_EQ(gaugeColor(*rows[2].fraction), QStringLiteral("red"));
    EXPECT_DOUBLE_EQ(gaugeWidth(*rows[2].fraction), 40) << "a fan at 7500 fills its gauge";
    EXPECT_EQ(*rowTitled(rows, "Storage")->fraction, 0.75);
    EXPECT_EQ(rowTitled(rows, "Download")->value, byteCount(0, ByteStyle::file, QLocale::c()) + "/s")
        << "no baseline: zero per second";

    m.snapshot.diskFree = 60;
    m.clock.advance(30);
    EXPECT_EQ(gaugeColor(*rowTitled(panelRows(m.stats, english, QLocale::c()), "Storage")->fraction), "red");
}

TEST(StatisticsView, UnknownFiguresShowDashes)
{
    StatisticsSnapshot s;
    s.didSampleDisk = true;
    Loaded m(s);
    const auto rows = panelRows(m.stats, english, QLocale::c());
    ASSERT_EQ(rows.size(), 7u) << "no fans, no fan rows";
    for (const char* title : {"CPU", "CPU temperature", "GPU", "Memory", "Storage"}) {
        EXPECT_EQ(rowTitled(rows, title)->value, QStringLiteral("—")) << title;
        EXPECT_FALSE(rowTitled(rows, title)->fraction) << title;
    }
    const Card card = systemCard(m.stats);
    EXPECT_EQ(card, (Card{QStringLiteral("—"), QStringLiteral("—"), QString()}));
}

TEST(StatisticsView, ProcessesByCpuOrEnergyFirstEight)
{
    std::vector<CPUProcess> list;
    for (int i = 0; i < 40; ++i)
        list.push_back({QString::number(i), QStringLiteral("p%1").arg(i), double(i % 10), double(40 - i)});
    const auto byCPU = processRows(list, QStringLiteral("CPU"));
    ASSERT_EQ(byCPU.size(), 8u);
    EXPECT_EQ(byCPU[0].id, QStringLiteral("9")) << "ties keep the tool's order";
    EXPECT_EQ(byCPU[1].id, QStringLiteral("19"));
    EXPECT_EQ(byCPU[0].figure, QStringLiteral("9.0%"));
    const auto byEnergy = processRows(list, QStringLiteral("Energy"));
    EXPECT_EQ(byEnergy[0].id, QStringLiteral("0"));
    EXPECT_EQ(byEnergy[0].figure, QStringLiteral("40"));
    EXPECT_TRUE(processRows({}, QStringLiteral("CPU")).empty());
}

TEST(StatisticsView, CardFigures)
{
    StatisticsSnapshot s;
    s.cpu = 1.0;
    s.memory = 0.499;
    s.temperature = 61.8;
    Loaded m(s);
    EXPECT_EQ(systemCard(m.stats), (Card{QStringLiteral("100%"), QStringLiteral("49%"), QStringLiteral("61°")}));
}

TEST(StatisticsModule, StartHoldsAPlainUseForAWhileAndViewsAreUsers)
{
    FakeClock clock;
    FakeIslandContext island;
    InfoModule module(clock, island, {});
    module.start();
    EXPECT_EQ(module.statistics().users(), 1);
    clock.advance(InfoModule::statisticsWarmUp);
    EXPECT_EQ(module.statistics().users(), 0);
    StatisticsModel& view = module.statisticsView();
    view.cardShown(true);
    view.panelShown(true);
    EXPECT_EQ(module.statistics().detailedUsers(), 1);
    view.panelShown(false);
    EXPECT_EQ(module.statistics().users(), 1) << "the card keeps plain sampling";
    EXPECT_EQ(module.statistics().detailedUsers(), 0);
    view.cardShown(false);
    EXPECT_FALSE(module.statistics().running());
}

} // namespace
