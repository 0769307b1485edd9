#include "platform/fake/fakeclock.h"
#include "platform/linux/proccamerausage.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

// The real monitor on a laid-out /sys, /dev and /proc; the clock drives
// the rescans.
class ProcCameraUsageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.write("sys/video0/name", "Integrated Camera\n");
        f.write("sys/video0/index", "0");
        f.write("dev/video0", "");
        f.write("proc/100/fd/.keep", "");
    }
    test::TempFolder f;
    FakeClock clock;
};

TEST_F(ProcCameraUsageTest, ReportsOpensAndClosesOnce)
{
    ProcCameraUsage usage(clock, f.file("sys"), f.file("dev"), f.file("proc"));
    int changes = 0;
    usage.start([&] { ++changes; });
    clock.advance(1.0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(usage.isInUse());

    // given a process that opens the camera
    ASSERT_TRUE(QFile::link(f.file("dev/video0"), f.file("proc/100/fd/4")));
    // when the next rescan comes
    TARVIO_ASSERT_SOON((clock.advance(1.0), changes == 1), 3000);
    // then it is reported with its name
    ASSERT_EQ(usage.devicesInUse().size(), 1u);
    EXPECT_EQ(usage.devicesInUse().front().name, "Integrated Camera");

    clock.advance(1.0);
    clock.advance(1.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 1) << "an unchanged set is not reported again";

    QFile::remove(f.file("proc/100/fd/4"));
    TARVIO_ASSERT_SOON((clock.advance(1.0), changes == 2), 3000);
    EXPECT_FALSE(usage.isInUse());

    usage.stop();
    ASSERT_TRUE(QFile::link(f.file("dev/video0"), f.file("proc/100/fd/5")));
    clock.advance(5.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 2) << "nothing after stop()";
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(ProcCameraUsageTest, OpeningANodeWakesTheScanAtOnce)
{
    ProcCameraUsage usage(clock, f.file("sys"), f.file("dev"), f.file("proc"));
    int changes = 0;
    usage.start([&] { ++changes; });
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFile::link(f.file("dev/video0"), f.file("proc/100/fd/4")));
    // A real open of the node: inotify starts a scan without the clock.
    QFile node(f.file("dev/video0"));
    ASSERT_TRUE(node.open(QIODevice::ReadOnly));
    TARVIO_ASSERT_SOON((changes) == (1), 3000);
    EXPECT_TRUE(usage.isInUse());
}

TEST(ProcCameraUsageNoNodes, FirstCameraIsSeenThroughTheDevFolder)
{
    test::TempFolder f;
    f.write("sys/.keep", "");
    f.write("dev/.keep", "");
    f.write("proc/100/fd/.keep", "");
    FakeClock clock;
    ProcCameraUsage usage(clock, f.file("sys"), f.file("dev"), f.file("proc"));
    int changes = 0;
    usage.start([&] { ++changes; });
    QTest::qWait(50);
    // No rescans run on the clock now; a camera plugged in and taken by a
    // program is still seen.
    f.write("sys/video0/name", "USB Camera\n");
    f.write("sys/video0/index", "0");
    ASSERT_TRUE(QFile::link(f.file("dev/video0"), f.file("proc/100/fd/4")));
    f.write("dev/video0", "");
    TARVIO_ASSERT_SOON((changes) == (1), 3000);
    EXPECT_TRUE(usage.isInUse());
}

} // namespace

#include "platform/linux/procprocesses.h"

#include <QDir>

namespace {

TEST(ProcProcesses, StatCgroupAndExecutable)
{
    const QByteArray stat = "1234 (we (ird) name) S 1 1234 1234 0 -1 4194560 100 0 0 0 5 3 0 0 20 0 12 0 98765 1 2\n";
    EXPECT_EQ(procfs::startTicks(stat), 98765u);
    EXPECT_EQ(procfs::startTicks("1234 (short) S 1 2 3"), std::nullopt);
    EXPECT_EQ(procfs::startTicks("no parenthesis at all"), std::nullopt);

    const struct {
        QByteArray cgroup;
        const char* id;
    } groups[] = {
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-flatpak-us.zoom.Zoom-4242.scope\n",
         "us.zoom.Zoom"},
        {"1:name=systemd:/x\n0::/app.slice/app-flatpak-com.slack.Slack-1.scope", "com.slack.Slack"},
        {"0::/user.slice/user-1000.slice/session-2.scope\n", nullptr},
        {"0::/app.slice/app-flatpak-noreversedns-1.scope\n", nullptr},
        {"0::/app.slice/app-flatpak-a/b.c-1.scope\n", nullptr},
    };
    for (const auto& g : groups)
        EXPECT_EQ(procfs::flatpakID(g.cgroup), g.id ? std::optional<QString>(QString::fromUtf8(g.id)) : std::nullopt)
            << g.cgroup.toStdString();

    EXPECT_EQ(procfs::executableName("/opt/zoom/zoom"), QStringLiteral("zoom"));
    EXPECT_EQ(procfs::executableName("/usr/bin/teams-for-linux (deleted)"), QStringLiteral("teams-for-linux"));
    EXPECT_EQ(procfs::executableName("/usr/bin/"), std::nullopt);
    EXPECT_EQ(procfs::executableName(""), std::nullopt);
}

TEST(ProcProcesses, ParsesTheTaskCounterAndTheThreadGroup)
{
    using procfs::TaskCounter;
    const struct {
        QByteArray loadavg;
        std::optional<TaskCounter> counter;
    } counters[] = {
        {"0.52 0.58 0.59 2/345 6789\n", TaskCounter{345, 6789}},
        {"0.00 0.00 0.00 1/1 0", TaskCounter{1, 0}},
        {"0.52 0.58 0.59 2/345\n", std::nullopt},
        {"0.52 0.58 0.59 2345 6789\n", std::nullopt},
        {"0.52 0.58 0.59 2/ 6789\n", std::nullopt},
        {"0.52 0.58 0.59 2/345 -1\n", std::nullopt},
        {"0.52 0.58 0.59 2/345 67x9\n", std::nullopt},
        {"0.52  0.58 0.59 2/345 6789\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : counters)
        EXPECT_EQ(procfs::taskCounter(c.loadavg), c.counter) << c.loadavg.toStdString();
    EXPECT_EQ(procfs::threadGroup("Name:\tzoom\nUmask:\t0022\nState:\tS\nTgid:\t4242\nNgid:\t0\nPid:\t4250\n"), 4242);
    EXPECT_EQ(procfs::threadGroup("Tgid: 7\n"), 7);
    EXPECT_EQ(procfs::threadGroup("Name:\tx\nPid:\t4250\n"), std::nullopt);
    EXPECT_EQ(procfs::threadGroup("Name:\tx\nTgid:\t-3\n"), std::nullopt);
}

// A laid-out /proc: processes by executable link or sandbox, a thread
// that answers under its own id like a process, a kernel thread.
class ProcProcessesTest : public ::testing::Test {
protected:
    void SetUp() override { f.write("proc/stat", "cpu 1 2 3\nbtime 1700000000\n"); }
    void process(qint64 pid, const QByteArray& exe, qint64 group = 0)
    {
        const QString dir = QStringLiteral("proc/%1/").arg(pid);
        f.write(dir + "stat", QByteArray::number(pid) + " (x) S 1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 500 1 2\n");
        f.write(dir + "cgroup", "0::/user.slice/user-1000.slice/session-2.scope\n");
        f.write(dir + "status", "Name:\tx\nTgid:\t" + QByteArray::number(group ? group : pid) + "\n");
        QFile::remove(f.file(dir + "exe"));
        if (!exe.isEmpty()) {
            ASSERT_TRUE(QFile::link(QString::fromUtf8(exe), f.file(dir + "exe")));
        }
    }
    void gone(qint64 pid) { QDir(f.file(QStringLiteral("proc/%1").arg(pid))).removeRecursively(); }
    void counter(quint64 tasks, qint64 last) { f.write("proc/loadavg", "0.10 0.20 0.30 1/" + QByteArray::number(tasks) + " " + QByteArray::number(last) + "\n"); }
    std::vector<qint64> pids(ProcProcesses& p)
    {
        std::vector<qint64> out;
        for (const RunningProcess& r : p.list())
            out.push_back(r.pid);
        return out;
    }
    static bool zoomOnly(const QString& identity) { return identity == QLatin1String("zoom") || identity.contains(QLatin1Char('.')); }
    test::TempFolder f;
};

TEST_F(ProcProcessesTest, WithoutTheCounterEachPidIsReadOnce)
{
    process(40, "/app/extra/zoom/zoom");
    f.write("proc/40/cgroup", "0::/app.slice/app-flatpak-us.zoom.Zoom-7.scope\n");
    // In a sandbox, a program of the runtime goes by its own name.
    process(42, "/usr/bin/zoom");
    f.write("proc/42/cgroup", "0::/app.slice/app-flatpak-us.zoom.Zoom-7.scope\n");
    f.write("proc/41/stat", "41 (kthread) S 2 0 0 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 5 0 0\n");
    f.write("proc/41/cgroup", "0::/\n");
    f.write("proc/self/stat", "");
    ProcProcesses processes({}, f.file("proc"));
    auto list = processes.list();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].pid, 40);
    EXPECT_EQ(list[0].identity, QStringLiteral("us.zoom.Zoom"));
    EXPECT_EQ(list[0].startTime, 1'700'000'005.0);
    EXPECT_EQ(list[1].identity, QStringLiteral("zoom"));
    // Known pids are not read again; gone ones leave.
    QFile::remove(f.file("proc/40/cgroup"));
    EXPECT_EQ(processes.list(), list);
    gone(40);
    gone(42);
    EXPECT_TRUE(processes.list().empty());
}

// Each step: what the folder and loadavg hold, then what the list is.
TEST_F(ProcProcessesTest, ReadsTheTasksBornBeforeTheLastCallOnce)
{
    process(10, "/usr/bin/bash");
    process(11, "/opt/zoom/zoom");
    counter(2, 11);
    ProcProcesses processes(zoomOnly, f.file("proc"));
    EXPECT_EQ(pids(processes), (std::vector<qint64>{11}));

    // Born since: a process, a thread of it (answering under its own id
    // like a process), one of a program not watched, a launcher that is
    // still a shell. They are read on the next call, when the launcher
    // has become its program; an id below the counter's is never read.
    process(12, "/opt/zoom/zoom");
    process(13, "/opt/zoom/zoom", 12);
    process(14, "/usr/bin/cat");
    process(15, "/bin/sh");
    process(5, "/opt/zoom/zoom");
    counter(6, 15);
    EXPECT_EQ(pids(processes), (std::vector<qint64>{11}));
    process(15, "/opt/zoom/zoom");
    EXPECT_EQ(pids(processes), (std::vector<qint64>{11, 12, 15}));

    // A task that ended before its turn is not there.
    process(16, "/opt/zoom/zoom");
    counter(7, 16);
    EXPECT_EQ(pids(processes), (std::vector<qint64>{11, 12, 15}));
    gone(16);
    counter(6, 16);
    EXPECT_EQ(pids(processes), (std::vector<qint64>{11, 12, 15}));

    // Ended ones leave once the counter moves; kept ones are not read again.
    gone(12);
    gone(13);
    QFile::remove(f.file("proc/11/exe"));
    EXPECT_EQ(pids(processes), (std::vector<qint64>{11, 12, 15}));
    counter(4, 16);
    EXPECT_EQ(pids(processes), (std::vector<qint64>{11, 15}));
}

TEST_F(ProcProcessesTest, ManyBornOrIdsWrappedGoByTheListing)
{
    process(100, "/opt/zoom/zoom");
    counter(1, 100);
    ProcProcesses processes(zoomOnly, f.file("proc"));
    EXPECT_EQ(pids(processes), (std::vector<qint64>{100}));

    // More than the probe limit born: the listing's pids in their range
    // are read (on the next call), the one below it never.
    process(150, "/opt/zoom/zoom");
    process(50, "/opt/zoom/zoom");
    counter(3, 100 + ProcProcesses::probeLimit + 100);
    EXPECT_EQ(pids(processes), (std::vector<qint64>{100}));
    EXPECT_EQ(pids(processes), (std::vector<qint64>{100, 150}));

    // Wrapped: everything is read again at once, the low pid included.
    gone(100);
    counter(3, 20);
    EXPECT_EQ(pids(processes), (std::vector<qint64>{50, 150}));
}

// Told that a program has just come: the tasks born since the last call are
// read at once, and once more on the next call, when a launcher that was
// still a shell has become its program.
TEST_F(ProcProcessesTest, ListNowReadsTheYoungTasksAtOnceAndAgainNextTime)
{
    process(10, "/opt/zoom/zoom");
    counter(1, 10);
    ProcProcesses processes(zoomOnly, f.file("proc"));
    EXPECT_EQ(pids(processes), (std::vector<qint64>{10}));

    process(11, "/opt/zoom/zoom");
    process(12, "/bin/sh");
    counter(3, 12);
    std::vector<qint64> now;
    for (const RunningProcess& r : processes.listNow())
        now.push_back(r.pid);
    EXPECT_EQ(now, (std::vector<qint64>{10, 11}));
    process(12, "/opt/zoom/zoom");
    EXPECT_EQ(pids(processes), (std::vector<qint64>{10, 11, 12}));

    // Many born: the listing's, in their range, at once too.
    process(300, "/opt/zoom/zoom");
    counter(5, 12 + ProcProcesses::probeLimit + 300);
    now.clear();
    for (const RunningProcess& r : processes.listNow())
        now.push_back(r.pid);
    EXPECT_EQ(now, (std::vector<qint64>{10, 11, 12, 300}));
    EXPECT_EQ(pids(processes), now);
}

} // namespace
