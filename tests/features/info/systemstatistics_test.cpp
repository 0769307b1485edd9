// The statistics sampler on fake readings, the process listing's parser and
// the model's users, timer, in-flight samples and generations.
#include "features/info/systemstatistics.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakemachineload.h"
#include "platform/fake/fakesmcdriver.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(CPUUsage, DifferencesWrapAt32Bits)
{
    struct Case {
        const char* name;
        CPUCounters before, now;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"quarter busy", {100, 100, 100, 100}, {110, 110, 190, 110}, 0.25},
        {"no ticks", {5, 5, 5, 5}, {5, 5, 5, 5}, std::nullopt},
        {"user counter wrapped", {0xFFFFFFF0u, 0, 0, 0}, {0x10, 0, 32, 0}, 0.5},
        {"all busy", {0, 0, 7, 0}, {10, 0, 7, 0}, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cpuUsage(c.now, c.before), c.expected) << c.name;
}

TEST(TopProcesses, RowsAfterTheLastHeader)
{
    const QString text = QStringLiteral("Processes: 400 total\n"
                                        "PID COMMAND %CPU %CPU\n"
                                        "1 stale 1 1\n"
                                        "\n"
                                        "PID COMMAND %CPU POWER\r\n"
                                        "123 Mail Sync 12.5 3.1\n"
                                        "45 Finder 0.0 0\n"
                                        "46 two 1.0\n"
                                        "x47 notapid 1.0 2.0\n"
                                        "48 nan nan 2.0\n"
                                        "49 bad 1.0 e\u2028"
                                        "50 kworker/0:1 3 4\n");
    const auto processes = parseTopProcesses(text);
    ASSERT_EQ(processes.size(), 3u);
    EXPECT_EQ(processes[0], (CPUProcess{QStringLiteral("123"), QStringLiteral("Mail Sync"), 12.5, 3.1}));
    EXPECT_EQ(processes[1].name, QStringLiteral("Finder"));
    EXPECT_EQ(processes[2].id, QStringLiteral("50"));

    EXPECT_TRUE(parseTopProcesses(QStringLiteral("1 a 2 3\n")).empty()) << "no header";
    QString many = QStringLiteral("PID COMMAND CPU POWER\n");
    for (int i = 0; i < 60; ++i)
        many += QStringLiteral("%1 p 1 1\n").arg(i);
    EXPECT_EQ(parseTopProcesses(many).size(), 40u);
}

class SamplerTest : public testing::Test {
protected:
    SamplerTest()
    {
        load.counters = CPUCounters{100, 100, 100, 100};
        load.memoryReading = MemoryReading{1024, 4096};
        load.space = DiskSpace{100, 400};
        load.network = NetworkBytes{1000, 100};
        processes.output = QByteArray("PID COMMAND %CPU %CPU\n7 top 5.0 5.0\n");
        smc.keys[QStringLiteral("TC0P")] = {QStringLiteral("sp78"), QByteArray("\x30\x00", 2)};
        smc.keys[QStringLiteral("FNum")] = {QStringLiteral("ui8 "), QByteArray("\x01", 1)};
        smc.keys[QStringLiteral("F0Ac")] = {QStringLiteral("fpe2"), QByteArray("\x1F\x40", 2)};
    }
    FakeMachineLoad load;
    FakeProcessList processes;
    FakeSMCDriver smc;
    StatisticsSampler sampler{&load, &processes, &smc, QStringLiteral("/home/me")};
};

TEST_F(SamplerTest, FirstSampleHasNoLoadAndMeasuresTheDisk)
{
    const auto s = sampler.sample(false);
    EXPECT_EQ(s.cpu, std::nullopt);
    EXPECT_TRUE(s.didSampleDisk);
    EXPECT_EQ(s.diskFree, 100);
    EXPECT_EQ(load.lastDiskFolder, QStringLiteral("/home/me"));
    EXPECT_EQ(s.memory, 0.25);
    EXPECT_EQ(s.usedMemory, 1024u);
    EXPECT_EQ(s.temperature, 48.0);
    // A plain sample: nothing of the costly figures.
    EXPECT_TRUE(s.fans.empty());
    EXPECT_EQ(s.gpu, std::nullopt);
    EXPECT_EQ(s.downloadRate, 0);
    EXPECT_FALSE(s.topProcesses);
    EXPECT_EQ(processes.runs, 0);

    load.counters = CPUCounters{150, 100, 150, 100};
    const auto second = sampler.sample(false);
    EXPECT_EQ(second.cpu, 0.5);
    EXPECT_FALSE(second.didSampleDisk) << "the disk only every 30th sample";
}

TEST_F(SamplerTest, DetailSwitchedOnMeasuresEverythingAtOnceThenRations)
{
    sampler.sample(false);
    sampler.sample(false);
    load.now = 10;
    const auto first = sampler.sample(true);
    EXPECT_TRUE(first.didSampleDisk) << "detail just switched on";
    ASSERT_TRUE(first.topProcesses);
    EXPECT_EQ(first.topProcesses->size(), 1u);
    EXPECT_EQ(first.fans, std::vector<double>{2000});
    EXPECT_EQ(first.downloadRate, 0) << "no network baseline yet";

    load.now = 12;
    load.network = NetworkBytes{3000, 300};
    const auto second = sampler.sample(true);
    EXPECT_EQ(second.downloadRate, 1000);
    EXPECT_EQ(second.uploadRate, 100);
    EXPECT_FALSE(second.topProcesses) << "sample 3 is not a multiple of 5";
    EXPECT_FALSE(second.didSampleDisk);

    load.now = 13;
    load.network = NetworkBytes{10, 400}; // an interface went away
    const auto third = sampler.sample(true);
    EXPECT_EQ(third.downloadRate, 0);
    EXPECT_EQ(third.uploadRate, 100);
    load.now = 14;
    load.network = NetworkBytes{20, 400};
    const auto fourth = sampler.sample(true);
    EXPECT_EQ(fourth.downloadRate, 10) << "measured from the new sum";
    EXPECT_TRUE(fourth.topProcesses) << "the sixth sample lists again";
}

TEST_F(SamplerTest, FailedReadingsAreAbsent)
{
    load.memoryReading.reset();
    load.network.reset();
    processes.output.reset();
    const auto s = sampler.sample(true);
    EXPECT_EQ(s.memory, std::nullopt);
    EXPECT_EQ(s.usedMemory, 0u);
    EXPECT_EQ(s.downloadRate, 0);
    ASSERT_TRUE(s.topProcesses) << "a failed listing replaces the list with an empty one";
    EXPECT_TRUE(s.topProcesses->empty());

    StatisticsSampler bare(nullptr, nullptr, nullptr, QString());
    const auto nothing = bare.sample(true);
    EXPECT_EQ(nothing.cpu, std::nullopt);
    EXPECT_EQ(nothing.temperature, std::nullopt);
    EXPECT_TRUE(nothing.didSampleDisk);
    EXPECT_EQ(nothing.diskFree, std::nullopt);
}

TEST_F(SamplerTest, AListingThatIsNotUtf8IsEmpty)
{
    processes.output = QByteArray("PID COMMAND %CPU %CPU\n7 \xff\xfe 5.0 5.0\n");
    EXPECT_TRUE(sampler.sample(true).topProcesses->empty());
}

// The model over a collect the test answers by hand.
class StatisticsModelTest : public testing::Test {
protected:
    struct Request {
        bool detailed;
        SystemStatistics::Reply reply;
    };
    StatisticsModelTest()
        : stats(clock, [this](bool detailed, SystemStatistics::Reply reply) {
            requests.push_back({detailed, std::move(reply)});
        })
    {
    }
    // Answers the oldest open request.
    void answer(StatisticsSnapshot s = snapshot(0.5))
    {
        ASSERT_FALSE(requests.empty());
        auto r = std::move(requests.front());
        requests.erase(requests.begin());
        r.reply(std::move(s));
    }
    static StatisticsSnapshot snapshot(std::optional<double> cpu)
    {
        StatisticsSnapshot s;
        s.cpu = cpu;
        s.memory = 0.4;
        return s;
    }
    FakeClock clock;
    std::vector<Request> requests;
    SystemStatistics stats;
};

TEST_F(StatisticsModelTest, UsersKeepTheTimerAndCountsNeverGoBelowZero)
{
    stats.start(false);
    stats.start(false);
    ASSERT_EQ(requests.size(), 1u) << "the first start samples at once";
    answer();
    stats.stop(false);
    EXPECT_TRUE(stats.running());
    clock.advance(1.0);
    EXPECT_EQ(requests.size(), 1u) << "ticks every second";
    answer();
    stats.stop(false);
    EXPECT_FALSE(stats.running());
    stats.stop(false);
    stats.stop(true);
    EXPECT_EQ(stats.users(), 0);
    EXPECT_EQ(stats.detailedUsers(), 0);
    clock.advance(5.0);
    EXPECT_TRUE(requests.empty());
}

TEST_F(StatisticsModelTest, FirstDetailedUserAsksAtOnceAndSkipsBusyTicks)
{
    stats.start(false);
    answer();
    stats.start(true);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].detailed);
    stats.start(true);
    EXPECT_EQ(requests.size(), 1u) << "a second detailed user asks nothing";
    clock.advance(3.0);
    EXPECT_EQ(requests.size(), 1u) << "ticks while one is in flight are dropped, not queued";
    answer();
    EXPECT_TRUE(requests.empty());
}

TEST_F(StatisticsModelTest, AnImmediateRequestWaitsForTheSampleInFlight)
{
    stats.start(false);
    stats.start(true); // immediate, but one is in flight
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].detailed);
    answer();
    ASSERT_EQ(requests.size(), 1u) << "served once the first is applied";
    EXPECT_TRUE(requests[0].detailed);
}

TEST_F(StatisticsModelTest, StopThenStartDiscardsTheOldSample)
{
    QSignalSpy changed(&stats, &SystemStatistics::changed);
    stats.start(false);
    stats.stop(false);
    stats.start(false);
    ASSERT_EQ(requests.size(), 1u);
    answer(snapshot(0.9));
    EXPECT_EQ(changed.count(), 0) << "from before the stop";
    EXPECT_EQ(stats.cpu(), std::nullopt);
    ASSERT_EQ(requests.size(), 1u) << "a new one follows at once";
    answer(snapshot(0.3));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(stats.cpu(), 0.3);
}

TEST_F(StatisticsModelTest, AppliesWhatTheSnapshotCarries)
{
    stats.start(true);
    StatisticsSnapshot full = snapshot(0.5);
    full.didSampleDisk = true;
    full.diskFree = 100;
    full.diskTotal = 400;
    full.fans = {1200};
    full.gpu = 0.2;
    full.downloadRate = 5;
    full.topProcesses = std::vector<CPUProcess>{{QStringLiteral("1"), QStringLiteral("init"), 1, 1}};
    answer(full);
    clock.advance(1.0);
    StatisticsSnapshot plain = snapshot(std::nullopt);
    answer(plain);
    EXPECT_EQ(stats.cpu(), 0.5) << "an empty load keeps the last";
    EXPECT_EQ(stats.diskFree(), 100) << "disk kept when not measured";
    EXPECT_TRUE(stats.fans().empty());
    EXPECT_EQ(stats.gpu(), std::nullopt);
    EXPECT_EQ(stats.downloadRate(), 0);
    EXPECT_EQ(stats.topProcesses().size(), 1u) << "no listing keeps the list";
    clock.advance(1.0);
    StatisticsSnapshot measured = snapshot(0.1);
    measured.didSampleDisk = true;
    measured.topProcesses = std::vector<CPUProcess>{};
    answer(measured);
    EXPECT_EQ(stats.diskFree(), std::nullopt) << "a failed measurement empties the disk";
    EXPECT_TRUE(stats.topProcesses().empty()) << "an empty listing replaces the list";
}

TEST_F(StatisticsModelTest, AnswersAfterTheLastUserLeftAreDropped)
{
    QSignalSpy changed(&stats, &SystemStatistics::changed);
    stats.start(false);
    stats.stop(false);
    answer();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(requests.empty());
}

TEST(StatisticsBackground, SamplesOffTheMainThreadAndOutlivesNoModel)
{
    FakeClock clock;
    FakeMachineLoad load;
    load.memoryReading = MemoryReading{1, 2};
    auto sampler = std::make_shared<StatisticsSampler>(&load, nullptr, nullptr, QString());
    {
        SystemStatistics stats(clock, SystemStatistics::onBackgroundThread(sampler));
        QSignalSpy changed(&stats, &SystemStatistics::changed);
        stats.start(false);
        ASSERT_TRUE(changed.wait(5000));
        EXPECT_EQ(stats.memory(), 0.5);
        clock.advance(1.0);
    } // a sample may still be on its way: dropped with the model
    QCoreApplication::processEvents();
}

} // namespace
