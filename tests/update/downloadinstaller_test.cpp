#include "model/fake/fakeislandcontext.h"
#include "model/tarviosettings.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakefilemanager.h"
#include "platform/fake/fakefileopener.h"
#include "tests/support/tempfolder.h"
#include "update/downloadinstaller.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

struct WatcherRig {
    test::TempFolder downloads;
    FakeClock clock;
    FakeIslandContext island;
    FakeFileManager files;
    FakeFileOpener opener;
    DownloadInstaller watcher{clock, island, {downloads.path(), &files, &opener}};

    void grow(const QString& name, const QByteArray& more)
    {
        QFile f(downloads.file(name));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(more);
    }
    void poll() { clock.advance(DownloadInstaller::pollInterval); }
    QStringList offered() const
    {
        QStringList names;
        for (const auto& b : island.banners)
            if (b.title == QLatin1String("Download ready"))
                names << b.detail;
        return names;
    }
};

} // namespace

TEST(DownloadInstaller, OffersAFileOnceItsSizeHoldsForOnePoll)
{
    WatcherRig rig;
    rig.downloads.write(QStringLiteral("old.pdf"), "already here");
    rig.watcher.start();
    rig.watcher.start();
    EXPECT_EQ(rig.clock.pendingCount(), 1u);

    rig.downloads.write(QStringLiteral("new.pdf"), "a");
    rig.downloads.write(QStringLiteral("empty.txt"), "");
    rig.downloads.write(QStringLiteral("movie.mkv.crdownload"), "partial");
    rig.downloads.write(QStringLiteral("big.PART"), "partial");
    rig.downloads.write(QStringLiteral(".hidden"), "x");
    QDir(rig.downloads.path()).mkdir(QStringLiteral("folder"));
    QFile::link(rig.downloads.file(QStringLiteral("old.pdf")), rig.downloads.file(QStringLiteral("link.pdf")));
    rig.poll();
    EXPECT_TRUE(rig.offered().isEmpty());
    rig.grow(QStringLiteral("new.pdf"), "b"); // still growing
    rig.poll();
    EXPECT_TRUE(rig.offered().isEmpty());
    rig.grow(QStringLiteral("old.pdf"), "more");
    rig.poll();
    EXPECT_EQ(rig.offered(), QStringList{QStringLiteral("new.pdf")});
    EXPECT_EQ(rig.island.banners[0].primaryTitle, QStringLiteral("Show"));
    EXPECT_EQ(rig.island.sounds.size(), 1);

    // The browser renames the finished download.
    QFile::rename(rig.downloads.file(QStringLiteral("movie.mkv.crdownload")), rig.downloads.file(QStringLiteral("movie.mkv")));
    rig.poll();
    rig.poll();
    rig.poll();
    EXPECT_EQ(rig.offered(), (QStringList{QStringLiteral("new.pdf"), QStringLiteral("movie.mkv")}));

    // Deleted, seen missing, downloaded again: offered again.
    QFile::remove(rig.downloads.file(QStringLiteral("new.pdf")));
    rig.poll();
    rig.downloads.write(QStringLiteral("new.pdf"), "again");
    rig.poll();
    rig.poll();
    EXPECT_EQ(rig.offered().size(), 3);
    rig.island.banners[0].primaryAction();
    EXPECT_EQ(rig.files.revealed.size(), 1u);

    rig.watcher.stop();
    EXPECT_EQ(rig.clock.pendingCount(), 0u);
}

TEST(DownloadInstaller, PackagesOpenAndTheSwitchSilencesOffers)
{
    WatcherRig rig;
    rig.watcher.start();
    rig.downloads.write(QStringLiteral("tool.DEB"), "deb");
    rig.poll();
    rig.poll();
    ASSERT_EQ(rig.offered(), QStringList{QStringLiteral("tool.DEB")});
    EXPECT_EQ(rig.island.banners[0].primaryTitle, QStringLiteral("Open"));
    rig.island.banners[0].primaryAction();
    EXPECT_EQ(rig.opener.opened, QStringList{rig.downloads.file(QStringLiteral("tool.DEB"))});
    rig.opener.succeed = false;
    rig.island.banners[0].primaryAction();
    EXPECT_EQ(rig.island.banners.last().title, QStringLiteral("Installation"));
    EXPECT_EQ(rig.island.banners.last().detail, QStringLiteral("Could not open the download."));

    rig.island.updateSettings([](TarvioSettings& s) { s.downloadAlerts = false; });
    rig.downloads.write(QStringLiteral("quiet.pdf"), "q");
    rig.poll();
    rig.poll();
    rig.island.updateSettings([](TarvioSettings& s) { s.downloadAlerts = true; });
    rig.poll();
    rig.poll();
    EXPECT_EQ(rig.offered().size(), 1);
    EXPECT_EQ(rig.island.sounds.size(), 1);
}

// Watching, a quiet folder keeps no poll: a change notice starts one, which
// runs until every new file has settled. A folder made later (Downloads is
// missing on a fresh account) is picked up through its parent.
TEST(DownloadInstaller, WatchedFolderPollsOnlyWhileAFileSettles)
{
    test::TempFolder home;
    const QString folder = home.file(QStringLiteral("Downloads"));
    FakeClock clock;
    FakeIslandContext island;
    DownloadInstaller watcher{clock, island, {.downloadsFolder = folder, .watch = true}};
    const auto offered = [&] {
        QStringList names;
        for (const auto& b : island.banners)
            names << b.detail;
        return names;
    };
    const auto noticed = [&] { return QTest::qWaitFor([&] { return clock.pendingCount() == 1; }, 5000); };

    watcher.start();
    EXPECT_TRUE(watcher.running());
    EXPECT_EQ(clock.pendingCount(), 0u);

    QDir(home.path()).mkdir(QStringLiteral("Downloads"));
    QFile f(folder + QStringLiteral("/report.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("first");
    f.flush();
    ASSERT_TRUE(noticed());
    f.write(" and more"); // still growing: no notice of its own, the poll sees it
    f.close();
    clock.advance(DownloadInstaller::pollInterval);
    EXPECT_TRUE(offered().isEmpty());
    clock.advance(DownloadInstaller::pollInterval);
    EXPECT_EQ(offered(), QStringList{QStringLiteral("report.pdf")});
    EXPECT_EQ(clock.pendingCount(), 0u);

    // A browser's rename of its partial file is one more notice.
    ASSERT_TRUE(QFile(folder + QStringLiteral("/song.ogg.part")).open(QIODevice::WriteOnly));
    QTest::qWait(50);
    EXPECT_EQ(clock.pendingCount(), 0u);
    {
        QFile part(folder + QStringLiteral("/song.ogg.part"));
        ASSERT_TRUE(part.open(QIODevice::Append));
        part.write("tune");
    }
    QFile::rename(folder + QStringLiteral("/song.ogg.part"), folder + QStringLiteral("/song.ogg"));
    ASSERT_TRUE(noticed());
    clock.advance(DownloadInstaller::pollInterval);
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("report.pdf"), QStringLiteral("song.ogg")}));
    EXPECT_EQ(clock.pendingCount(), 0u);

    watcher.stop();
    ASSERT_TRUE(QFile(folder + QStringLiteral("/later.pdf")).open(QIODevice::WriteOnly));
    QTest::qWait(50);
    EXPECT_EQ(clock.pendingCount(), 0u);
}
