#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"
#include "update/verifiedupdateinstaller.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tarvio;

namespace {

// Stands in for bin/tarvio: answers --verify-update as told by marker files
// and otherwise logs which version was started.
QByteArray fixtureProgram(const char* version)
{
    return QByteArray("#!/bin/bash\n"
                      "if [ \"$1\" = --verify-update ]; then\n"
                      "  [ -e \"$2/refuse\" ] && exit 1\n"
                      "  [ -e \"$2/refuse-installed\" ] && [ \"$(basename \"$2\")\" = Tarvio ] && exit 1\n"
                      "  exit 0\n"
                      "fi\n"
                      "[ -n \"$TARVIO_TEST_FD\" ] && [ -e /proc/$$/fd/$TARVIO_TEST_FD ] && echo leaked >> \"$TARVIO_TEST_LOG\"\n"
                      "echo ")
        + version + " >> \"$TARVIO_TEST_LOG\"\n";
}

struct SwapRig {
    test::TempFolder home;
    QString opt = home.file(QStringLiteral(".local/opt"));
    QString old = opt + QStringLiteral("/Tarvio");
    QString stage = opt + QStringLiteral("/.Tarvio-update-1");
    QString backup = opt + QStringLiteral("/.Tarvio-before-update-2");
    QString olderBackup = opt + QStringLiteral("/.Tarvio-before-update-0");
    QString log = home.file(QStringLiteral("started.log"));
    QString own = home.file(QStringLiteral("run/Tarvio/update-3"));

    SwapRig()
    {
        qputenv("TARVIO_TEST_LOG", QFile::encodeName(log));
        for (const auto& [folder, version] : {std::pair{old, "old"}, std::pair{stage, "new"}}) {
            const QString program = folder + QStringLiteral("/bin/tarvio");
            QDir().mkpath(folder + QStringLiteral("/bin"));
            QFile f(program);
            f.open(QIODevice::WriteOnly);
            f.write(fixtureProgram(version));
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QDir().mkpath(olderBackup);
        QDir().mkpath(own);
        QFile script(own + QStringLiteral("/swap.sh"));
        script.open(QIODevice::WriteOnly);
        script.write(VerifiedUpdateInstaller::swapScript());
    }
    // Runs the script to its end, waiting for `pid`; its exit code.
    int run(qint64 pid)
    {
        QProcess bash;
        bash.start(QStringLiteral("/bin/bash"), {own + QStringLiteral("/swap.sh"), old, stage, QString::number(pid), backup, own});
        bash.waitForFinished(30'000);
        return bash.exitCode();
    }
    QByteArray startedLog() const
    {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool holds(const QString& folder, const char* version) const
    {
        QFile f(folder + QStringLiteral("/bin/tarvio"));
        return f.open(QIODevice::ReadOnly) && f.readAll() == fixtureProgram(version);
    }
};

} // namespace

TEST(SwapScript, WaitsThenSwapsStartsTheNewVersionAndCleansUp)
{
    SwapRig rig;
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("0.4")});
    ASSERT_TRUE(sleeper.waitForStarted());
    VerifiedUpdateInstaller::Tools tools;
    tools.runtimeFolder = rig.home.file(QStringLiteral("run"));
    tools.pid = sleeper.processId();
    // A descriptor of ours that a child would inherit: the script gets none.
    const int ours = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(ours, 3);
    qputenv("TARVIO_TEST_FD", QByteArray::number(ours));
    // Through the real hand-over: a detached script in a private folder.
    ASSERT_EQ(VerifiedUpdateInstaller::finish(tools, rig.stage, rig.old), std::nullopt);
    ::close(ours);
    QTest::qWait(150);
    EXPECT_TRUE(rig.holds(rig.old, "old")) << "swapped before the program ended";
    sleeper.waitForFinished();
    TARVIO_ASSERT_SOON(rig.startedLog() == "new\n", 15'000);
    EXPECT_TRUE(rig.holds(rig.old, "new"));
    EXPECT_FALSE(QFile::exists(rig.stage));
    // Older backups go once the new version runs.
    TARVIO_ASSERT_SOON(!QFile::exists(rig.olderBackup), 5000);
    const QStringList backups = QDir(rig.opt).entryList({QStringLiteral(".Tarvio-before-update-*")}, QDir::Dirs | QDir::Hidden);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(rig.holds(rig.opt + QLatin1Char('/') + backups[0], "old"));
    // The script's own private folder goes too; the rig's own stays.
    const QDir scripts(tools.runtimeFolder + QStringLiteral("/Tarvio"));
    TARVIO_ASSERT_SOON(scripts.entryList(QDir::Dirs | QDir::NoDotAndDotDot) == QStringList{QStringLiteral("update-3")}, 5000);
}

TEST(SwapScript, ARefusedCheckMovesNothingAndAFailedSecondCheckRollsBack)
{
    {
        SwapRig rig;
        QFile(rig.stage + QStringLiteral("/refuse")).open(QIODevice::WriteOnly);
        EXPECT_NE(rig.run(0x7ffffff0), 0);
        EXPECT_TRUE(rig.holds(rig.old, "old"));
        EXPECT_TRUE(rig.holds(rig.stage, "new"));
        EXPECT_TRUE(QFile::exists(rig.olderBackup));
        EXPECT_TRUE(rig.startedLog().isEmpty());
    }
    {
        SwapRig rig;
        QFile(rig.stage + QStringLiteral("/refuse-installed")).open(QIODevice::WriteOnly);
        EXPECT_NE(rig.run(0x7ffffff0), 0);
        EXPECT_TRUE(rig.holds(rig.old, "old"));
        EXPECT_TRUE(rig.holds(rig.stage, "new"));
        EXPECT_FALSE(QFile::exists(rig.backup));
        EXPECT_TRUE(QFile::exists(rig.olderBackup));
        // The old version is started again.
        TARVIO_ASSERT_SOON(rig.startedLog() == "old\n", 5000);
    }
}

TEST(SwapScript, AProcessThatNeverEndsChangesNothing)
{
    SwapRig rig;
    QProcess stuck;
    stuck.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(stuck.waitForStarted());
    EXPECT_NE(rig.run(stuck.processId()), 0);
    stuck.kill();
    stuck.waitForFinished();
    EXPECT_TRUE(rig.holds(rig.old, "old"));
    EXPECT_TRUE(rig.holds(rig.stage, "new"));
    EXPECT_TRUE(QFile::exists(rig.own + QStringLiteral("/swap.sh")));
    EXPECT_TRUE(rig.startedLog().isEmpty());
}
