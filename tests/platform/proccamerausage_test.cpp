#include "platform/fake/fakeclock.h"
#include "platform/linux/proccamerausage.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"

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

TEST(ProcProcesses, ListsReadableProcessesOnce)
{
    test::TempFolder f;
    f.write("proc/stat", "cpu 1 2 3\nbtime 1700000000\n");
    f.write("proc/40/stat", "40 (zoom) S 1 40 40 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 500 1 2\n");
    f.write("proc/40/cgroup", "0::/app.slice/app-flatpak-us.zoom.Zoom-7.scope\n");
    f.write("proc/41/stat", "41 (kthread) S 2 0 0 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 5 0 0\n");
    f.write("proc/self/stat", "");
    ProcProcesses processes(f.path() + QStringLiteral("/proc"));
    auto list = processes.list();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().pid, 40);
    EXPECT_EQ(list.front().identity, QStringLiteral("us.zoom.Zoom"));
    EXPECT_GT(list.front().startTime, 1'700'000'000.0);
    // Known pids are not read again; gone ones leave.
    QFile::remove(f.path() + QStringLiteral("/proc/40/cgroup"));
    EXPECT_EQ(processes.list(), list);
    QDir(f.path() + QStringLiteral("/proc/40")).removeRecursively();
    EXPECT_TRUE(processes.list().empty());
}

} // namespace
