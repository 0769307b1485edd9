#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakefilemanager.h"
#include "platform/fake/fakefileopener.h"
#include "platform/fake/fakevolumes.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"
#include "update/downloadinstaller.h"
#include "update/installeritems.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

const QByteArray appImage = QByteArray("\x7f" "ELF\x02\x01\x01\x00" "AI\x02", 11) + QByteArray(100, '\0');
const QByteArray deb = "!<arch>\ndebian-binary   1342943816  0     0     100644  4         `\n2.0\n";

QStringList hiddenCopies(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".tarvio-install-*")}, QDir::AllEntries | QDir::Hidden);
}

} // namespace

TEST(InstallerItems, HeadersCandidatesAndWhatOpens)
{
    EXPECT_TRUE(InstallerItems::isAppImageHeader(appImage));
    EXPECT_FALSE(InstallerItems::isAppImageHeader(QByteArray("\x7f" "ELF\x02\x01\x01\x00" "AI\x01", 11)));
    EXPECT_FALSE(InstallerItems::isAppImageHeader(QByteArray("\x7f" "ELF", 4)));
    EXPECT_TRUE(InstallerItems::isDebHeader(deb));
    EXPECT_FALSE(InstallerItems::isDebHeader("!<arch>\nother"));

    test::TempFolder volume;
    EXPECT_EQ(InstallerItems::installCandidate(volume.path()), std::nullopt);
    volume.write(QStringLiteral("tool.deb"), deb);
    EXPECT_EQ(InstallerItems::installCandidate(volume.path()), volume.file(QStringLiteral("tool.deb")));
    volume.write(QStringLiteral("NotReally.AppImage"), "#!/bin/sh\n");
    volume.write(QStringLiteral("sub/Deep.AppImage"), appImage);
    QFile::link(volume.file(QStringLiteral("sub/Deep.AppImage")), volume.file(QStringLiteral("Link.AppImage")));
    EXPECT_EQ(InstallerItems::installCandidate(volume.path()), volume.file(QStringLiteral("tool.deb")));
    volume.write(QStringLiteral("Editor.APPIMAGE"), appImage);
    EXPECT_EQ(InstallerItems::installCandidate(volume.path()), volume.file(QStringLiteral("Editor.APPIMAGE")));

    for (const auto& [name, opens] : {std::pair{"Editor.AppImage", false}, std::pair{"Editor Installer.AppImage", true},
                                      std::pair{"SETUP.appimage", true}, std::pair{"anything.deb", true}})
        EXPECT_EQ(InstallerItems::opensInstead(QString::fromLatin1(name)), opens) << name;
}

TEST(InstallerItems, CopyNeverOverwritesAndLeavesNoHiddenCopy)
{
    test::TempFolder home;
    const QString source = home.write(QStringLiteral("Downloads/Editor.AppImage"), appImage);
    const QString apps = InstallerItems::applicationsFolder(home.path());
    const QString destination = apps + QStringLiteral("/Editor.AppImage");
    ASSERT_EQ(InstallerItems::copy(source, destination), (std::variant<InstallerItems::CopyOutcome, QString>(InstallerItems::CopyOutcome::copied)));
    EXPECT_EQ(home.read(QStringLiteral("Applications/Editor.AppImage")), appImage);
    EXPECT_TRUE(QFileInfo(destination).isExecutable());
    home.write(QStringLiteral("Downloads/Editor.AppImage"), "newer");
    EXPECT_EQ(InstallerItems::copy(source, destination).index(), 0u);
    EXPECT_EQ(std::get<0>(InstallerItems::copy(source, destination)), InstallerItems::CopyOutcome::alreadyInstalled);
    EXPECT_EQ(home.read(QStringLiteral("Applications/Editor.AppImage")), appImage);
    EXPECT_TRUE(hiddenCopies(apps).isEmpty());
    EXPECT_EQ(InstallerItems::copy(home.file(QStringLiteral("missing")), apps + QStringLiteral("/x")).index(), 1u);
    EXPECT_TRUE(hiddenCopies(apps).isEmpty());
}

TEST(DownloadInstaller, AnAppImageDownloadLeadsToTheInstallOfferAndInstallsOnce)
{
    test::TempFolder home;
    FakeClock clock;
    FakeIslandContext island;
    FakeFileManager files;
    FakeFileOpener opener;
    const QString apps = home.file(QStringLiteral("Applications"));
    DownloadInstaller watcher(clock, island, {home.file(QStringLiteral("Downloads")), &files, &opener, apps});
    QDir().mkpath(home.file(QStringLiteral("Downloads")));
    watcher.start();
    home.write(QStringLiteral("Downloads/Editor.AppImage"), appImage);
    clock.advance(3);
    clock.advance(3);
    ASSERT_EQ(island.banners.size(), 1);
    EXPECT_EQ(island.banners[0].primaryTitle, QStringLiteral("Open"));
    island.banners[0].primaryAction();
    ASSERT_EQ(island.banners.size(), 2);
    const IslandBanner offer = island.banners[1];
    EXPECT_EQ(offer.title, QStringLiteral("Editor"));
    EXPECT_EQ(offer.detail, QStringLiteral("Install to Applications?"));
    EXPECT_TRUE(offer.isDiskInstaller && offer.verbatimTitle);
    EXPECT_TRUE(opener.opened.isEmpty());
    offer.primaryAction();
    TARVIO_ASSERT_SOON(island.banners.size() == 4, 3000);
    EXPECT_EQ(island.banners[2].title, QStringLiteral("Installing Editor…"));
    EXPECT_EQ(island.banners[3].title, QStringLiteral("Installed: Editor"));
    EXPECT_TRUE(QFileInfo(apps + QStringLiteral("/Editor.AppImage")).isExecutable());
    island.banners[3].primaryAction();
    EXPECT_EQ(files.revealed.back(), QStringList{apps + QStringLiteral("/Editor.AppImage")});
    offer.primaryAction();
    ASSERT_EQ(island.banners.size(), 5);
    EXPECT_EQ(island.banners[4].title, QStringLiteral("Already installed: Editor"));

    // An installer opens instead, and says so in its offer.
    const QString setup = home.write(QStringLiteral("Volume/Editor Setup.AppImage"), appImage);
    watcher.offerInstall(setup);
    EXPECT_EQ(island.banners.last().detail, QStringLiteral("Open installer?"));
    EXPECT_EQ(island.banners.last().primaryTitle, QStringLiteral("Open"));
    island.banners.last().primaryAction();
    EXPECT_EQ(opener.opened, QStringList{setup});
    EXPECT_EQ(island.banners.last().title, QStringLiteral("Installer opened"));
    opener.succeed = false;
    watcher.offerInstall(setup);
    island.banners.last().primaryAction();
    EXPECT_EQ(island.banners.last().detail, QStringLiteral("Could not open the installer."));
}

TEST(DownloadInstaller, AMountedVolumeIsOfferedOnceAndItsOfferGoesWithIt)
{
    test::TempFolder root;
    FakeClock clock;
    FakeIslandContext island;
    FakeFileManager files;
    FakeFileOpener opener;
    FakeVolumes volumes;
    DownloadInstaller watcher(clock, island,
                              {root.file(QStringLiteral("Downloads")), &files, &opener,
                               root.file(QStringLiteral("Applications")), &volumes});
    const QString stick = root.path() + QStringLiteral("/media/STICK");
    root.write(QStringLiteral("media/STICK/Editor.AppImage"), appImage);
    root.write(QStringLiteral("media/EMPTY/readme.txt"), "nothing to install");
    auto offers = [&] {
        return std::count_if(island.banners.cbegin(), island.banners.cend(),
                             [](const IslandBanner& b) { return b.isDiskInstaller; });
    };

    volumes.mount(stick); // not running yet
    EXPECT_FALSE(volumes.watching());
    watcher.start();
    volumes.mount(root.path() + QStringLiteral("/media/EMPTY"));
    volumes.mount(stick);
    volumes.mount(stick + QLatin1Char('/'));
    ASSERT_EQ(offers(), 1);
    const IslandBanner offer = island.banners.last();
    EXPECT_EQ(offer.title, QStringLiteral("Editor"));
    EXPECT_EQ(offer.secondaryTitle, QStringLiteral("Eject"));
    EXPECT_EQ(island.sounds.size(), 1);

    // Unmounting withdraws the offer; mounting again offers again.
    volumes.unmount(stick);
    EXPECT_EQ(offers(), 0);
    volumes.mount(stick);
    ASSERT_EQ(offers(), 1);

    // A failed eject says so and keeps the volume; a good one unmounts it.
    volumes.ejectSucceeds = false;
    island.banners.last().secondaryAction();
    EXPECT_EQ(volumes.ejected, QStringList{stick});
    EXPECT_EQ(island.banners.last().detail, QStringLiteral("Could not eject the disk image."));
    EXPECT_EQ(offers(), 1);
    volumes.ejectSucceeds = true;
    const auto eject = std::find_if(island.banners.cbegin(), island.banners.cend(),
                                    [](const IslandBanner& b) { return b.isDiskInstaller; })->secondaryAction;
    eject();
    EXPECT_EQ(offers(), 0);

    // Off, nothing is offered, and turning it on offers nothing already mounted.
    island.record.diskInstallAlerts = false;
    volumes.mount(stick);
    island.record.diskInstallAlerts = true;
    EXPECT_EQ(offers(), 0);

    // Stopping takes every install offer away and stops listening.
    volumes.unmount(stick);
    volumes.mount(stick);
    ASSERT_EQ(offers(), 1);
    watcher.stop();
    EXPECT_EQ(offers(), 0);
    EXPECT_FALSE(volumes.watching());
}

TEST(DownloadInstaller, TheOfferShowsItsTypeIconKeptOncePerItemInAPrivateFolder)
{
    test::TempFolder root;
    FakeClock clock;
    FakeIslandContext island;
    FakeVolumes volumes;
    QStringList asked;
    QByteArray icon = "PNG of the type";
    const QString icons = root.file(QStringLiteral("run/Tarvio/InstallerIcons"));
    DownloadInstaller watcher(clock, island,
                              {.downloadsFolder = root.file(QStringLiteral("Downloads")),
                               .applicationsFolder = root.file(QStringLiteral("Applications")),
                               .volumes = &volumes,
                               .iconPng = [&](const QString& path) {
                                   asked << path;
                                   return icon;
                               },
                               .iconFolder = icons});
    const QString stick = root.path() + QStringLiteral("/media/STICK");
    root.write(QStringLiteral("media/STICK/Editor.AppImage"), appImage);
    watcher.start();
    const auto offered = [&] {
        volumes.mount(stick);
        const auto artwork = island.banners.last().artworkURL;
        volumes.unmount(stick);
        return artwork;
    };

    const auto first = offered();
    ASSERT_TRUE(first && first->isLocalFile());
    EXPECT_EQ(asked, QStringList{stick + QStringLiteral("/Editor.AppImage")});
    QFile picture(first->toLocalFile());
    EXPECT_EQ(QFileInfo(picture).path(), icons);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_EQ(picture.readAll(), icon);
    EXPECT_FALSE(QFile::permissions(icons) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                               | QFile::WriteOther | QFile::ExeOther))
        << "a folder of ours alone";

    // Offered again, the same picture; once it is gone, a fresh one.
    EXPECT_EQ(offered(), first);
    EXPECT_EQ(asked.size(), 1);
    QFile::remove(first->toLocalFile());
    const auto second = offered();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(QFile::exists(second->toLocalFile()));

    // A type the theme has no icon for: the banner keeps its symbol.
    root.write(QStringLiteral("media/OTHER/Tool.AppImage"), appImage);
    icon.clear();
    volumes.mount(root.path() + QStringLiteral("/media/OTHER"));
    EXPECT_FALSE(island.banners.last().artworkURL);
    EXPECT_EQ(island.banners.last().title, QStringLiteral("Tool"));
}
