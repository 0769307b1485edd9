// The real adapter on a private session bus against a fake MPRIS player.
#include "features/media/mediastream.h"
#include "tests/support/testprogram.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/types.h>

using namespace tarvio;

namespace {

bool processGone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.mid(close + 2, 1) == "Z";
}

class MediaAdapterTest : public testing::Test {
protected:
    void SetUp() override
    {
        bus.setProgram(QStringLiteral("dbus-daemon"));
        bus.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        bus.start();
        ASSERT_TRUE(bus.waitForStarted(5000));
        ASSERT_TRUE(bus.waitForReadyRead(5000));
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    }

    void TearDown() override
    {
        for (QProcess* p : {&adapter, &player, &bus}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(2000);
            }
        }
    }

    void startPlayer(const QString& entry = QStringLiteral("org.example.Fake"))
    {
        player.setProcessEnvironment(env);
        player.start(tarvio::test::testProgram(FAKE_MPRIS_PLAYER), {QStringLiteral("fake"), entry});
        ASSERT_TRUE(player.waitForStarted(5000));
        ASSERT_TRUE(waitForLine(player, "ready"));
    }

    void startStream(QProcessEnvironment e)
    {
        adapter.setProcessEnvironment(e);
        adapter.start(tarvio::test::testProgram(MEDIA_ADAPTER), {QStringLiteral("stream"), QStringLiteral("--no-diff"),
                                                      QStringLiteral("--micros"), QStringLiteral("--debounce=100"),
                                                      QStringLiteral("--allow-missing-title")});
        ASSERT_TRUE(adapter.waitForStarted(5000));
    }

    static bool waitForLine(QProcess& p, const QByteArray& wanted)
    {
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            while (p.canReadLine())
                if (p.readLine().trimmed() == wanted)
                    return true;
            p.waitForReadyRead(100);
        }
        return false;
    }

    // The next snapshot that satisfies `accept`.
    std::optional<MediaSnapshot> waitFor(const std::function<bool(const MediaSnapshot&)>& accept)
    {
        QDeadlineTimer deadline(6000);
        while (!deadline.hasExpired()) {
            for (const auto& s : decoder.append(adapter.readAllStandardOutput()))
                if (accept(s))
                    return s;
            adapter.waitForReadyRead(100);
        }
        return std::nullopt;
    }

    void say(const char* line) { player.write(QByteArray(line) + '\n'); player.waitForBytesWritten(1000); }

    int runCommand(const QStringList& args)
    {
        QProcess once;
        once.setProcessEnvironment(env);
        once.start(tarvio::test::testProgram(MEDIA_ADAPTER), args);
        once.waitForFinished(10000);
        return once.exitCode();
    }

    QProcess bus, player, adapter;
    QProcessEnvironment env;
    MediaLineDecoder decoder;
};

TEST_F(MediaAdapterTest, StreamFollowsThePlayer)
{
    startStream(env);
    // No player yet: an empty report.
    ASSERT_TRUE(waitFor([](const MediaSnapshot& s) { return !s.isAvailable(); }));
    startPlayer();
    const auto first = waitFor([](const MediaSnapshot& s) { return s.title == QStringLiteral("First Song"); });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->bundleIdentifier, QStringLiteral("org.example.Fake"));
    EXPECT_EQ(first->artist, QStringLiteral("Ann, Bo"));
    EXPECT_EQ(first->playing, false);
    EXPECT_EQ(first->durationMicros, 200'000'000.0);

    // A signal carries only what changed: the rest of the track stays.
    say("play");
    const auto playing = waitFor([](const MediaSnapshot& s) { return s.playing == true; });
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->title, QStringLiteral("First Song"));
    EXPECT_EQ(playing->playbackRate, 1.0);
    EXPECT_TRUE(playing->timestampEpochMicros);

    // The player's clock runs: only the Seeked signal's own value is exact.
    say("jump 50000000");
    const auto sought = waitFor([](const MediaSnapshot& s) { return s.elapsedTimeMicros == 50'000'000.0; });
    ASSERT_TRUE(sought);

    // A new track's line reads the position again, not the one before it.
    say("track Second Song");
    const auto second = waitFor([](const MediaSnapshot& s) { return s.title == QStringLiteral("Second Song"); });
    ASSERT_TRUE(second);
    ASSERT_TRUE(second->elapsedTimeMicros);
    EXPECT_LT(*second->elapsedTimeMicros, 5'000'000.0);

    // A player that stops moving without a signal: the 2 s reading notices.
    say("stall");
    const auto stalled = waitFor([](const MediaSnapshot&) { return true; });
    ASSERT_TRUE(stalled);
    ASSERT_TRUE(stalled->elapsedTimeMicros && stalled->timestampEpochMicros && second->timestampEpochMicros);
    const double extrapolated =
        *second->elapsedTimeMicros + (*stalled->timestampEpochMicros - *second->timestampEpochMicros);
    EXPECT_LT(*stalled->elapsedTimeMicros, extrapolated - 1'000'000.0);
    EXPECT_EQ(stalled->title, QStringLiteral("Second Song"));

    say("pause");
    ASSERT_TRUE(waitFor([](const MediaSnapshot& s) { return s.playing == false; }));

    // The player leaves: nothing plays.
    say("quit");
    ASSERT_TRUE(waitFor([](const MediaSnapshot& s) { return !s.isAvailable(); }));
}

TEST_F(MediaAdapterTest, ArtworkComesFromAFileAddress)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cover.png"));
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(png);
    f.close();
    startPlayer();
    startStream(env);
    ASSERT_TRUE(waitFor([](const MediaSnapshot& s) { return s.isAvailable(); }));
    say(("art file://" + path.toUtf8()).constData());
    const auto art = waitFor([](const MediaSnapshot& s) { return s.artworkData.has_value(); });
    ASSERT_TRUE(art);
    EXPECT_EQ(QByteArray::fromBase64(art->artworkData->toLatin1()), png);
    EXPECT_EQ(art->artworkMimeType, QStringLiteral("image/png"));
}

TEST_F(MediaAdapterTest, CommandsReachThePlayer)
{
    // No player: the command fails.
    EXPECT_EQ(runCommand({QStringLiteral("send"), QStringLiteral("2")}), 1);
    startPlayer();
    const struct {
        QStringList args;
        const char* call;
    } cases[] = {
        {{QStringLiteral("send"), QStringLiteral("2")}, "PlayPause"},
        {{QStringLiteral("send"), QStringLiteral("4")}, "Next"},
        {{QStringLiteral("send"), QStringLiteral("5")}, "Previous"},
        {{QStringLiteral("seek"), QStringLiteral("12500000")}, "SetPosition /track/1 12500000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runCommand(c.args), 0) << c.call;
        EXPECT_TRUE(waitForLine(player, c.call)) << c.call;
    }
    EXPECT_EQ(runCommand({QStringLiteral("send"), QStringLiteral("9")}), 2);
}

TEST_F(MediaAdapterTest, EndsWithItsParent)
{
    // A shell starts the adapter as its child, naming itself the parent.
    QProcess shell;
    shell.setProcessEnvironment(env);
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("TARVIO_MEDIA_PARENT_PID=$$ \"$0\" stream >/dev/null & echo $!; wait"),
                 tarvio::test::testProgram(MEDIA_ADAPTER)});
    ASSERT_TRUE(shell.waitForReadyRead(5000));
    const qint64 pid = shell.readLine().trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    QThread::msleep(300);
    EXPECT_FALSE(processGone(pid));
    shell.kill();
    shell.waitForFinished(2000);
    QDeadlineTimer deadline(3000);
    while (!processGone(pid) && !deadline.hasExpired())
        QThread::msleep(50);
    EXPECT_TRUE(processGone(pid));
    if (!processGone(pid))
        ::kill(pid_t(pid), SIGKILL);
}

} // namespace
