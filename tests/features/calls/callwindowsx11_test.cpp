// Another Qt program's call and ringing windows read over the accessibility
// bus, and a press that reaches its button.
#include "features/calls/callsandmeetings.h"
#include "features/calls/communicationapps.h"
#include "features/calls/nativecallreader.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/linux/procprocesses.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/atspiaccessibility.h"
#include "tests/support/wait.h"
#include "tests/support/testprogram.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(CallWindowsX11, ReadsTheCallAndTheRingingWindowAndPresses)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "needs an X server and a session bus (run under scripts/with-test-session)";
    QProcess fixture;
    fixture.start(tarvio::test::testProgram(CALL_WINDOW_FIXTURE), {});
    ASSERT_TRUE(fixture.waitForStarted(10000));
    ASSERT_TRUE(fixture.waitForReadyRead(30000));
    ASSERT_EQ(fixture.readLine().trimmed(), QByteArray("ready"));

    AtspiAccessibility accessibility;
    const RunningProcess app{fixture.processId(), QStringLiteral("zoom"), 1};
    QElapsedTimer elapsed;
    elapsed.start();
    const NativeCallReader::Clocks clocks{[&elapsed] { return double(elapsed.nsecsElapsed()) / 1e9; },
                                          [] { return QDateTime::currentDateTimeUtc(); }};
    std::optional<ActiveNativeCall> call;
    std::optional<IncomingCall> ringing;
    bool available = false;
    // The windows reach the bus a while after "ready", and a busy program
    // misses the reader's short message limits: read until both are there.
    while (!(call && ringing) && elapsed.elapsed() < 40000) {
        bool done = false;
        accessibility.readTree(
            [&](AccessibleTree& tree) {
                available = tree.available();
                call = NativeCallReader::readActive(tree, app, clocks);
                ringing = NativeCallReader::read(tree, app);
            },
            [&] { done = true; });
        TARVIO_ASSERT_SOON(done, 10000);
        if (!(call && ringing))
            QTest::qWait(200);
    }
    EXPECT_TRUE(available);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->app, QStringLiteral("us.zoom.xos"));
    EXPECT_FALSE(call->muted);
    ASSERT_TRUE(ringing);
    EXPECT_EQ(ringing->caller, QStringLiteral("Ada Example"));

    // A press the program confirms too late counts as not made; it is made
    // again, and the button reports each click, so the first line tells.
    bool pressed = false;
    QElapsedTimer pressing;
    pressing.start();
    while (!pressed && pressing.elapsed() < 20000) {
        bool done = false;
        accessibility.readTree([&](AccessibleTree& tree) { pressed = tree.press(call->end); }, [&] { done = true; });
        TARVIO_ASSERT_SOON(done, 10000);
    }
    EXPECT_TRUE(pressed);
    ASSERT_TRUE(fixture.canReadLine() || fixture.waitForReadyRead(30000));
    EXPECT_EQ(fixture.readLine().trimmed(), QByteArray("End call"));
    fixture.kill();
    fixture.waitForFinished(10000);
}

// The whole service on the real bus and /proc: the fixture, started under
// the meeting program's executable name, gives a meeting from its call
// window and a banner for its ringing one, whose Answer reaches it.
TEST(CallWindowsX11, TheServiceShowsTheMeetingAndTheRingingCall)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "needs an X server and a session bus (run under scripts/with-test-session)";
    QTemporaryDir folder;
    const QString zoom = folder.filePath(QStringLiteral("zoom"));
    ASSERT_TRUE(QFile::copy(tarvio::test::testProgram(CALL_WINDOW_FIXTURE), zoom));
    // The process list runs before the program starts, so it is found as a
    // task born since, not in a first full read.
    ProcProcesses processes([](const QString& identity) { return CommunicationApps::ownerOfLocal(identity).has_value(); });
    processes.list();
    QProcess fixture;
    fixture.start(zoom, {});
    ASSERT_TRUE(fixture.waitForStarted(10000));
    ASSERT_TRUE(fixture.waitForReadyRead(30000));
    ASSERT_EQ(fixture.readLine().trimmed(), QByteArray("ready"));

    QtClock clock;
    FakeIslandContext island;
    island.record.extra.incomingCalls = true;
    AtspiAccessibility accessibility;
    CallsAndMeetings calls(clock, island, {.accessibility = &accessibility, .processes = &processes});
    calls.sync();
    // Scans go on each second until the windows are on the bus and read in time.
    TARVIO_ASSERT_SOON(calls.session() && !island.banners.isEmpty(), 40000);
    EXPECT_EQ(calls.session()->bundleID, QStringLiteral("us.zoom.xos"));
    EXPECT_EQ(calls.controls(), (MeetingControlAvailability{false, true}));
    EXPECT_EQ(island.banners.front().title, QStringLiteral("Ada Example"));
    island.banners.front().primaryAction();
    ASSERT_TRUE(fixture.waitForReadyRead(30000));
    EXPECT_EQ(fixture.readLine().trimmed(), QByteArray("Accept"));
    calls.stop();
    // Its threads are not taken for processes of their own; once it ends it
    // leaves. Only its own tasks count: a calling program of the desktop, or
    // another test's fixture, may run beside it.
    const qint64 pid = fixture.processId();
    const QStringList tasks = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_GT(tasks.size(), 1) << "the fixture runs threads";
    const auto its = [&](const std::vector<RunningProcess>& all) {
        std::vector<RunningProcess> out;
        for (const RunningProcess& p : all)
            if (p.pid == pid || tasks.contains(QString::number(p.pid)))
                out.push_back(p);
        return out;
    };
    const std::vector<RunningProcess> running = its(processes.list());
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running.front().pid, pid);
    EXPECT_GT(running.front().startTime, 1'000'000'000.0);
    fixture.kill();
    ASSERT_TRUE(fixture.waitForFinished(30000));
    EXPECT_TRUE(its(processes.list()).empty());
}

} // namespace
