// The service over a stand-in adapter script.
#include "features/media/nowplayingservice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using namespace tarvio;

namespace {

const QString script = qEnvironmentVariable("TARVIO_SOURCE_DIR") + QStringLiteral("/tests/fixtures/media/fakeadapter.sh");

class NowPlayingServiceTest : public testing::Test {
protected:
    NowPlayingServiceTest()
    {
        qputenv("MEDIA_TEST_LOG", log().toLocal8Bit());
        qunsetenv("MEDIA_TEST_TITLE");
    }

    QString log() const { return dir.filePath(QStringLiteral("log")); }
    QStringList logLines() const
    {
        QFile f(log());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    std::unique_ptr<NowPlayingService> service(const QString& mode, NowPlayingService::Options options = {})
    {
        auto s = std::make_unique<NowPlayingService>(
            [mode]() -> std::optional<AdapterCommand> {
                return AdapterCommand{QStringLiteral("/bin/sh"), {script, mode}};
            },
            4242, options);
        s->setCallbacks([this](const MediaSnapshot& snap) { titles.append(snap.title.value_or(QString())); },
                        [this] { ++failures; });
        return s;
    }

    static bool waitUntil(const std::function<bool()>& done, int ms = 5000)
    {
        QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    QTemporaryDir dir;
    QStringList titles;
    int failures = 0;
};

TEST_F(NowPlayingServiceTest, StreamsWithTheAdaptersArguments)
{
    auto s = service(QStringLiteral("lines"));
    s->start();
    s->start(); // held: no second process
    ASSERT_TRUE(waitUntil([&] { return titles.size() == 2; }));
    EXPECT_EQ(titles, (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
    EXPECT_EQ(logLines(),
              QStringList{QStringLiteral("lines stream --no-diff --micros --debounce=100 --allow-missing-title parent=4242")});
    s->stop();
    QTest::qWait(300);
    EXPECT_EQ(failures, 0);
}

TEST_F(NowPlayingServiceTest, StopVoidsTheOldStream)
{
    auto s = service(QStringLiteral("lines"));
    s->start();
    ASSERT_TRUE(waitUntil([&] { return titles.size() == 1; }));
    // The old process's second line and its end arrive after the stop.
    s->stop();
    qputenv("MEDIA_TEST_TITLE", "New");
    s->start();
    ASSERT_TRUE(waitUntil([&] { return titles.size() == 3; }));
    EXPECT_EQ(titles, (QStringList{QStringLiteral("One"), QStringLiteral("One"), QStringLiteral("New")}));
    QTest::qWait(300);
    EXPECT_EQ(failures, 0);
}

TEST_F(NowPlayingServiceTest, AnEndedStreamFailsOnceAndCanRestart)
{
    auto s = service(QStringLiteral("exit"));
    s->start();
    ASSERT_TRUE(waitUntil([&] { return failures == 1; }));
    EXPECT_EQ(titles, QStringList{QStringLiteral("Bye")});
    EXPECT_FALSE(s->streaming());
    QTest::qWait(200);
    EXPECT_EQ(failures, 1);
    s->start();
    ASSERT_TRUE(waitUntil([&] { return failures == 2; }));
    EXPECT_EQ(logLines().size(), 2);
}

TEST_F(NowPlayingServiceTest, MissingAdapterFailsAtOnceAndDropsCommands)
{
    NowPlayingService s([] { return std::optional<AdapterCommand>(); }, 1, {});
    int failed = 0;
    s.setCallbacks({}, [&] { ++failed; });
    s.start();
    EXPECT_EQ(failed, 1);
    s.perform({QStringLiteral("send"), QStringLiteral("2")});
    QTest::qWait(100);

    NowPlayingService broken([] { return AdapterCommand{QStringLiteral("/nonexistent/adapter"), {}}; }, 1, {});
    broken.setCallbacks({}, [&] { ++failed; });
    broken.start();
    ASSERT_TRUE(waitUntil([&] { return failed == 2; }));
    EXPECT_FALSE(broken.streaming());
}

TEST_F(NowPlayingServiceTest, AStreamIgnoringTerminateIsKilled)
{
    auto s = service(QStringLiteral("stubborn"));
    s->start();
    ASSERT_TRUE(waitUntil([&] { return titles.size() == 1; }));
    QFile pidFile(log() + QStringLiteral(".pid"));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const pid_t pid = pidFile.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    s->stop();
    QTest::qWait(400);
    EXPECT_EQ(::kill(pid, 0), 0) << "still running before the kill";
    EXPECT_TRUE(waitUntil([&] { return ::kill(pid, 0) != 0; }, 3000));
    EXPECT_EQ(failures, 0);
}

TEST_F(NowPlayingServiceTest, QuittingEndsARunningStreamFirst)
{
    // At quit the service goes while the adapter still runs: it is ended,
    // a stubborn one killed, before the process objects go.
    auto s = service(QStringLiteral("stubborn"), {.killDelayMs = 200});
    s->start();
    ASSERT_TRUE(waitUntil([&] { return titles.size() == 1; }));
    QFile pidFile(log() + QStringLiteral(".pid"));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const pid_t pid = pidFile.readAll().trimmed().toInt();
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { warnings.append(m); });
    s.reset();
    qInstallMessageHandler(previous);
    EXPECT_NE(::kill(pid, 0), 0) << "the adapter outlived the service";
    EXPECT_TRUE(warnings.filter(QStringLiteral("Destroyed while process")).isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(NowPlayingServiceTest, CommandsRunOneAtATimeInOrder)
{
    auto s = service(QStringLiteral("slow"));
    s->perform({QStringLiteral("send"), QStringLiteral("2")});
    s->seek(12.5);
    s->perform({QStringLiteral("send"), QStringLiteral("4")});
    ASSERT_TRUE(waitUntil([&] { return logLines().size() == 6; }));
    EXPECT_EQ(logLines(), (QStringList{
                              QStringLiteral("slow send 2 parent="), QStringLiteral("done send 2"),
                              QStringLiteral("slow seek 12500000 parent="), QStringLiteral("done seek 12500000"),
                              QStringLiteral("slow send 4 parent="), QStringLiteral("done send 4"),
                          }));
}

TEST_F(NowPlayingServiceTest, AHangingCommandIsKilledSoLaterOnesRun)
{
    int runs = 0;
    NowPlayingService s(
        [&]() -> std::optional<AdapterCommand> {
            return AdapterCommand{QStringLiteral("/bin/sh"), {script, runs++ == 0 ? QStringLiteral("hang") : QStringLiteral("slow")}};
        },
        1, {.killDelayMs = 1000, .commandLimitMs = 500});
    s.perform({QStringLiteral("send"), QStringLiteral("2")});
    s.perform({QStringLiteral("send"), QStringLiteral("4")});
    ASSERT_TRUE(waitUntil([&] { return logLines().contains(QStringLiteral("done send 4")); }, 4000));
}

TEST(NowPlayingSeek, ClampsAndGuards)
{
    const struct {
        double seconds;
        std::optional<qint64> micros;
    } cases[] = {
        {std::nan(""), std::nullopt},
        {INFINITY, std::nullopt},
        {-INFINITY, std::nullopt},
        {-3, 0},
        {12.5, 12'500'000},
        {40'000'000, 31'536'000'000'000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(seekMicros(c.seconds), c.micros) << c.seconds;
}

TEST(NowPlayingAdapter, FoundOnlyInTheProgramsFolders)
{
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("bin"));
    const QString lib = root.filePath(QStringLiteral("lib/tarvio"));
    QDir().mkpath(bin);
    QDir().mkpath(lib);
    EXPECT_FALSE(NowPlayingService::installedAdapter(bin));
    QFile adapter(lib + QStringLiteral("/tarvio-media-adapter"));
    ASSERT_TRUE(adapter.open(QIODevice::WriteOnly));
    adapter.close();
    EXPECT_FALSE(NowPlayingService::installedAdapter(bin)) << "not executable";
    adapter.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto found = NowPlayingService::installedAdapter(bin);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->program, QFileInfo(adapter).absoluteFilePath());
    EXPECT_TRUE(found->leadingArguments.isEmpty());
}

} // namespace
