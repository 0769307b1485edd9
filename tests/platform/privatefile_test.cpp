// Reading a store's file, and what a child process inherits.
#include "platform/childprocess.h"
#include "platform/privatefile.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace tarvio;

namespace {

TEST(ReadRegularFile, ReadsOnlyARegularFileWithinTheLimit)
{
    test::TempFolder folder;
    folder.write("plain", "abc");
    folder.write("long", "abcdef");
    QDir().mkpath(folder.file("folder"));
    ASSERT_TRUE(test::makeSpecialFile(folder.file("fifo"), test::SpecialFile::fifo));
    ASSERT_TRUE(test::makeSpecialFile(folder.file("zero"), test::SpecialFile::linkToZero));
    ASSERT_TRUE(QFile::link(folder.file("plain"), folder.file("link")));
    using S = StoredFile::State;
    const struct {
        const char* name;
        S state;
        QByteArray bytes;
    } cases[] = {{"missing", S::Missing, {}}, {"plain", S::Read, "abc"}, {"link", S::Read, "abc"},
                 {"long", S::Unreadable, {}}, {"folder", S::Unreadable, {}}, {"fifo", S::Unreadable, {}},
                 {"zero", S::Unreadable, {}}};
    for (const auto& c : cases) {
        StoredFile got;
        test::finishesWithin(5000, c.name, [&] { got = readRegularFile(folder.file(c.name), 5); });
        EXPECT_EQ(got.state, c.state) << c.name;
        EXPECT_EQ(got.bytes, c.bytes) << c.name;
    }
}

TEST(ChildProcess, GetsOnlyTheStandardStreams)
{
    // Left open across exec on purpose, as a library's descriptor may be.
    const int inherited = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(inherited, 3);
    QProcess process;
    keepOnlyStandardStreams(process);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("ls /proc/$$/fd")});
    ASSERT_TRUE(process.waitForFinished(5000));
    ::close(inherited);
    const QList<QByteArray> seen = process.readAllStandardOutput().split('\n');
    EXPECT_TRUE(seen.contains("0") && seen.contains("1") && seen.contains("2"));
    EXPECT_FALSE(seen.contains(QByteArray::number(inherited)));

    // Detached, too.
    test::TempFolder folder;
    const QString listing = folder.file("fds");
    const int again = ::open("/dev/null", O_RDONLY);
    ASSERT_TRUE(startDetachedProcess(QStringLiteral("/bin/sh"),
                                     {QStringLiteral("-c"), QStringLiteral("ls /proc/$$/fd > \"$0\""), listing}));
    ::close(again);
    for (int i = 0; i < 100 && QFile(listing).size() == 0; ++i)
        QThread::msleep(50);
    QFile file(listing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> detached = file.readAll().split('\n');
    EXPECT_TRUE(detached.contains("0") && detached.contains("2"));
    EXPECT_FALSE(detached.contains(QByteArray::number(again)));
    EXPECT_FALSE(startDetachedProcess(QStringLiteral("/nonexistent/tool"), {}));

    // A program that cannot start is still reported as such.
    QProcess missing;
    keepOnlyStandardStreams(missing);
    missing.start(QStringLiteral("/nonexistent/tool"), {});
    EXPECT_FALSE(missing.waitForStarted(5000));
    EXPECT_EQ(missing.error(), QProcess::FailedToStart);
}

} // namespace
