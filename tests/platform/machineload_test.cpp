// The machine's load read from /proc and /sys fixtures, the hwmon sensors
// answering the controller's key protocol, and the real ps.
#include "features/info/hardwaresensors.h"
#include "features/info/systemstatistics.h"
#include "platform/linux/hwmonsmcdriver.h"
#include "platform/linux/procmachineload.h"
#include "platform/linux/psprocesslist.h"
#include "tests/support/tempfolder.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

using LoadFiles = std::vector<std::pair<const char*, QByteArray>>;

void layLoadFiles(const test::TempFolder& f, const LoadFiles& files)
{
    for (const auto& [path, content] : files)
        f.write(QString::fromLatin1(path), content);
}

TEST(ProcStat, SummaryLineFoldsInterruptsAndWaitsAndCutsTo32Bits)
{
    struct Case {
        const char* name;
        QByteArray text;
        std::optional<CPUCounters> expected;
    };
    const Case cases[] = {
        {"full line", "cpu  100 20 300 4000 50 6 7 8 0 0\ncpu0 1 2 3 4\n", CPUCounters{100, 313, 4050, 20}},
        {"old kernel, four fields", "cpu 1 2 3 4\n", CPUCounters{1, 3, 4, 2}},
        {"beyond 32 bits", "cpu 4294967396 0 0 0\n", CPUCounters{100, 0, 0, 0}},
        {"three fields", "cpu 1 2 3\n", std::nullopt},
        {"not a number", "cpu 1 x 3 4\n", std::nullopt},
        {"no summary", "cpu0 1 2 3 4\nintr 5\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseProcStat(c.text), c.expected) << c.name;
}

TEST(ProcMeminfo, InUseIsTotalLessAvailable)
{
    struct Case {
        const char* name;
        QByteArray text;
        std::optional<MemoryReading> expected;
    };
    const Case cases[] = {
        {"usual", "MemTotal:  16000000 kB\nMemFree: 1000 kB\nMemAvailable:  4000000 kB\n",
         MemoryReading{12000000ull * 1024, 16000000ull * 1024}},
        {"no MemAvailable", "MemTotal: 100 kB\nMemFree: 50 kB\n", std::nullopt},
        {"available above total", "MemTotal: 100 kB\nMemAvailable: 200 kB\n", std::nullopt},
        {"zero total", "MemTotal: 0 kB\nMemAvailable: 0 kB\n", std::nullopt},
        {"too large to be bytes", "MemTotal: 99999999999999999999 kB\nMemAvailable: 1 kB\n", std::nullopt},
        {"another unit", "MemTotal: 100 MB\nMemAvailable: 1 kB\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseMeminfo(c.text), c.expected) << c.name;
}

TEST(SysNetwork, SumsInterfacesThatAreUpAndNotLoopback)
{
    test::TempFolder f;
    layLoadFiles(f, {{"lo/flags", "0x9\n"}, {"lo/statistics/rx_bytes", "1000000\n"}, {"lo/statistics/tx_bytes", "1000000\n"},
            {"eth0/flags", "0x1003\n"}, {"eth0/statistics/rx_bytes", "500\n"}, {"eth0/statistics/tx_bytes", "70\n"},
            {"wlan0/flags", "0x1003\n"}, {"wlan0/statistics/rx_bytes", "20\n"}, {"wlan0/statistics/tx_bytes", "3\n"},
            {"down0/flags", "0x1002\n"}, {"down0/statistics/rx_bytes", "9999\n"}, {"down0/statistics/tx_bytes", "9\n"},
            {"broken/flags", "zz\n"}, {"broken/statistics/rx_bytes", "9999\n"}});
    EXPECT_EQ(networkBytesIn(f.path()), (NetworkBytes{520, 73}));
    EXPECT_EQ(networkBytesIn(f.file("missing")), std::nullopt) << "no interfaces to read";
}

TEST(SysGraphics, EachCardsBusyPercent)
{
    test::TempFolder f;
    layLoadFiles(f, {{"card0/device/gpu_busy_percent", "30\n"}, {"card1/device/gpu_busy_percent", "n/a\n"},
            {"card0-DP-1/device/gpu_busy_percent", "99\n"}, {"card2/device/vendor", "0x8086\n"}});
    const auto busy = graphicsBusyIn(f.path());
    ASSERT_EQ(busy.size(), 2u) << "connectors and cards without the figure are left out";
    EXPECT_EQ(busy[0], 30.0);
    EXPECT_EQ(busy[1], std::nullopt);
}

TEST(ProcMachineLoad, ReadsItsFoldersAndTheDisk)
{
    test::TempFolder f;
    layLoadFiles(f, {{"proc/stat", "cpu 1 2 3 4 5 6 7\n"},
            {"proc/meminfo", "MemTotal: 8 kB\nMemAvailable: 2 kB\n"},
            {"proc/uptime", "1234.56 99.0\n"},
            {"sys/class/net/eth0/flags", "0x1003\n"},
            {"sys/class/net/eth0/statistics/rx_bytes", "10\n"},
            {"sys/class/net/eth0/statistics/tx_bytes", "20\n"}});
    ProcMachineLoad load(f.file("proc"), f.file("sys"));
    EXPECT_EQ(load.cpuCounters(), (CPUCounters{1, 16, 9, 2}));
    EXPECT_EQ(load.memory(), (MemoryReading{6 * 1024, 8 * 1024}));
    EXPECT_DOUBLE_EQ(load.uptime(), 1234.56);
    EXPECT_EQ(load.networkBytes(), (NetworkBytes{10, 20}));
    const DiskSpace disk = load.disk(f.path());
    ASSERT_TRUE(disk.free && disk.total);
    EXPECT_GT(*disk.total, 0);
    EXPECT_LE(*disk.free, *disk.total);
    EXPECT_EQ(load.disk(f.file("missing")), DiskSpace{}) << "a volume that cannot be asked has no figures";
}

// hwmon laid out as an Intel laptop: coretemp with package and cores, a
// second chip for the fans and an unrelated temperature.
LoadFiles intelLaptop()
{
    return {{"hwmon0/name", "acpitz\n"},         {"hwmon0/temp1_input", "99000\n"},
            {"hwmon3/name", "coretemp\n"},       {"hwmon3/temp1_label", "Package id 0\n"},
            {"hwmon3/temp1_input", "61500\n"},   {"hwmon3/temp2_label", "Core 0\n"},
            {"hwmon3/temp2_input", "58000\n"},   {"hwmon3/temp3_label", "Core 1\n"},
            {"hwmon3/temp3_input", "60000\n"},   {"hwmon5/name", "thinkpad\n"},
            {"hwmon5/fan1_input", "2000\n"},     {"hwmon5/fan2_input", "3100\n"},
            {"hwmon5/temp1_input", "40000\n"}};
}

TEST(HwmonSMCDriver, AnswersTheKeyProtocolFromHwmon)
{
    test::TempFolder f;
    layLoadFiles(f, intelLaptop());
    HwmonSMCDriver driver(f.path());
    HardwareSensors sensors(&driver);
    EXPECT_NEAR(*sensors.read(QStringLiteral("TC0P")), 61.5, 1e-4);
    EXPECT_NEAR(*sensors.read(QStringLiteral("Tp01")), 58.0, 1e-4);
    EXPECT_NEAR(*sensors.read(QStringLiteral("Tp05")), 60.0, 1e-4);
    EXPECT_EQ(sensors.read(QStringLiteral("Tp09")), std::nullopt);
    EXPECT_NEAR(*sensors.temperature(), 61.5, 1e-4);
    EXPECT_EQ(sensors.fans(), (std::vector<double>{2000, 3100}));
}

TEST(HwmonSMCDriver, FallsBackToTheCoresAndToleratesVanishedFiles)
{
    test::TempFolder f;
    layLoadFiles(f, {{"hwmon1/name", "coretemp\n"}, {"hwmon1/temp1_label", "Package id 0\n"},
            {"hwmon1/temp1_input", "4000\n"}, // implausible: 4 °C
            {"hwmon1/temp2_label", "Core 0\n"}, {"hwmon1/temp2_input", "50000\n"},
            {"hwmon1/temp3_label", "Core 1\n"}, {"hwmon1/temp3_input", "garbage\n"},
            {"hwmon1/temp4_label", "Core 2\n"}, {"hwmon1/temp4_input", "70000\n"}});
    HwmonSMCDriver driver(f.path());
    HardwareSensors sensors(&driver);
    EXPECT_NEAR(*sensors.temperature(), 60.0, 1e-4) << "mean of the readable plausible cores";
    EXPECT_TRUE(sensors.fans().empty());
    QFile::remove(f.file("hwmon1/temp2_input"));
    EXPECT_NEAR(*sensors.temperature(), 70.0, 1e-4);
}

TEST(HwmonSMCDriver, AmdPrefersTheDieOverTheControlFigure)
{
    test::TempFolder f;
    layLoadFiles(f, {{"hwmon2/name", "k10temp\n"}, {"hwmon2/temp1_label", "Tctl\n"}, {"hwmon2/temp1_input", "80000\n"},
            {"hwmon2/temp2_label", "Tdie\n"}, {"hwmon2/temp2_input", "70000\n"},
            {"hwmon2/temp3_label", "Tccd1\n"}, {"hwmon2/temp3_input", "65000\n"}});
    HwmonSMCDriver driver(f.path());
    EXPECT_EQ(driver.layout().at(QStringLiteral("TC0P")), f.file("hwmon2/temp2_input"));
    EXPECT_EQ(driver.layout().at(QStringLiteral("Tp01")), f.file("hwmon2/temp3_input"));
}

TEST(HwmonSMCDriver, RefusesMalformedCalls)
{
    HwmonSMCDriver driver(QStringLiteral("/nonexistent"));
    QByteArray out(SMCKeyData::size, '\0');
    EXPECT_NE(driver.callStructMethod(2, QByteArray(79, '\0'), out), 0);
    EXPECT_NE(driver.callStructMethod(3, SMCKeyData{}.encode(), out), 0);
    SMCKeyData in;
    in.key = *smcCode(QStringLiteral("TC0P"));
    in.data8 = SMCKeyData::readKeyInfo;
    ASSERT_EQ(driver.callStructMethod(2, in.encode(), out), 0);
    EXPECT_EQ(SMCKeyData::decode(out)->result, HwmonSMCDriver::keyNotFound);
}

TEST(PsProcessList, TheRealToolParses)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ps")).isEmpty())
        GTEST_SKIP() << "no ps on this machine";
    PsProcessList ps;
    const auto text = ps.topProcesses();
    ASSERT_TRUE(text);
    const auto processes = parseTopProcesses(QString::fromUtf8(*text));
    ASSERT_FALSE(processes.empty());
    EXPECT_LE(processes.size(), 40u);
    // ps works the share out again when it prints, a moment after sorting:
    // a busy process can move by a tenth in between.
    for (std::size_t i = 1; i < processes.size(); ++i)
        EXPECT_GE(processes[i - 1].percent + 1.0, processes[i].percent) << "ps sorts by processor share";
    EXPECT_EQ(processes[0].percent, processes[0].energy) << "the share stands in for the power figure";
}

TEST(PsProcessList, AMissingOrFailingToolGivesNothing)
{
    EXPECT_EQ(PsProcessList(QStringLiteral("/nonexistent/ps")).topProcesses(), std::nullopt);
    if (!QStandardPaths::findExecutable(QStringLiteral("false")).isEmpty()) {
        EXPECT_EQ(PsProcessList(QStringLiteral("false")).topProcesses(), std::nullopt);
    }
}

} // namespace
