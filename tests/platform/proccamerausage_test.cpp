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
