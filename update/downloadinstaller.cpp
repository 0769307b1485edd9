#include "update/downloadinstaller.h"

#include "model/islandcontext.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/clock.h"
#include "platform/filemanager.h"
#include "platform/fileopener.h"
#include "platform/privatefile.h"
#include "platform/volumes.h"
#include "update/installeritems.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>
#include <algorithm>
#include <memory>

namespace tarvio {

DownloadInstaller::DownloadInstaller(Clock& clock, IslandContext& island, Platform platform)
    : m_clock(clock)
    , m_island(island)
    , m_p(std::move(platform))
{
}

DownloadInstaller::~DownloadInstaller() { stop(); }

QString DownloadInstaller::defaultDownloadsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QDir::homePath() + QStringLiteral("/Downloads") : folder;
}

bool DownloadInstaller::isPartialDownload(const QString& fileName)
{
    static const QStringList partial{QStringLiteral("crdownload"), QStringLiteral("download"), QStringLiteral("part"),
                                     QStringLiteral("partial"), QStringLiteral("tmp")};
    return partial.contains(QFileInfo(fileName).suffix().toLower());
}

bool DownloadInstaller::opensInInstaller(const QString& path)
{
    return QFileInfo(path).suffix().toLower() == QLatin1String("deb") || isAppImage(path);
}

bool DownloadInstaller::isAppImage(const QString& path)
{
    if (QFileInfo(path).suffix().toLower() != QLatin1String("appimage"))
        return false;
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && InstallerItems::isAppImageHeader(f.read(64));
}

QStringList DownloadInstaller::downloadedFiles() const
{
    QStringList files;
    if (m_p.downloadsFolder.isEmpty())
        return files;
    const QDir dir(m_p.downloadsFolder);
    // Hidden files, folders and links are never candidates.
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::System, QDir::NoSort)) {
        if (info.isSymLink() || !info.isFile() || isPartialDownload(info.fileName()))
            continue;
        files << info.filePath();
    }
    return files;
}

void DownloadInstaller::start()
{
    if (m_running)
        return;
    m_running = true;
    const QStringList present = downloadedFiles();
    m_knownDownloads = QSet<QString>(present.begin(), present.end());
    m_offeredVolumes.clear();
    if (m_p.volumes) {
        std::weak_ptr<int> alive = m_alive;
        m_p.volumes->watch(
            [this, alive](const QString& mountPoint) {
                if (!alive.expired())
                    offerVolume(mountPoint);
            },
            [this, alive](const QString& mountPoint) {
                if (!alive.expired())
                    forgetVolume(mountPoint);
            });
    }
    if (m_p.watch && !m_p.downloadsFolder.isEmpty()) {
        watchFolder();
        if (m_watcher && !m_watcher->directories().isEmpty())
            return;
        m_watcher.reset(); // nothing to watch (no notices here): the poll runs throughout
    }
    m_timer = m_clock.every(pollInterval, [this] { checkDownloads(); });
}

void DownloadInstaller::watchFolder()
{
    QString target = QDir::cleanPath(m_p.downloadsFolder);
    while (!QFileInfo(target).isDir()) {
        const QString up = QFileInfo(target).path();
        if (up == target)
            break;
        target = up;
    }
    if (!m_watcher) {
        m_watcher = std::make_unique<QFileSystemWatcher>();
        QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, m_watcher.get(),
                         [this](const QString&) { folderChanged(); });
    }
    const QStringList watched = m_watcher->directories();
    if (watched == QStringList{target})
        return;
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    m_watcher->addPath(target);
}

void DownloadInstaller::folderChanged()
{
    // The folder made or removed: the watch follows it.
    watchFolder();
    if (m_watcher->directories().isEmpty()) {
        // Nothing can be watched any more: the poll runs throughout.
        if (!m_timer)
            m_timer = m_clock.every(pollInterval, [this] { checkDownloads(); });
        return;
    }
    // A running poll sees the change at its time, a full interval after it
    // last measured each file.
    if (!m_timer)
        checkDownloads();
}

void DownloadInstaller::pollWhileUnsettled(const QStringList& files)
{
    const bool unsettled = std::any_of(files.begin(), files.end(),
                                       [this](const QString& path) { return !m_knownDownloads.contains(path); });
    if (unsettled && !m_timer)
        m_timer = m_clock.every(pollInterval, [this] { checkDownloads(); });
    else if (!unsettled && m_timer) {
        m_clock.cancel(m_timer);
        m_timer = 0;
    }
}

void DownloadInstaller::stop()
{
    m_running = false;
    m_watcher.reset();
    if (m_timer)
        m_clock.cancel(m_timer);
    m_timer = 0;
    if (m_p.volumes)
        m_p.volumes->unwatch();
    for (const QUuid& id : std::as_const(m_volumeBanners))
        m_island.removeBanner(id);
    m_volumeBanners.clear();
    m_offeredVolumes.clear();
}

void DownloadInstaller::offerVolume(const QString& mountPoint)
{
    if (!running() || !m_island.settings().diskInstallAlerts)
        return;
    const QString volume = QDir::cleanPath(mountPoint);
    const auto candidate = InstallerItems::installCandidate(volume);
    if (!candidate || m_offeredVolumes.contains(volume))
        return;
    m_offeredVolumes.insert(volume);
    offerInstall(*candidate, volume);
}

void DownloadInstaller::forgetVolume(const QString& mountPoint)
{
    const QString volume = QDir::cleanPath(mountPoint);
    m_offeredVolumes.remove(volume);
    const auto id = m_volumeBanners.take(volume);
    if (!id.isNull())
        m_island.removeBanner(id);
}

void DownloadInstaller::checkDownloads()
{
    const QStringList files = downloadedFiles();
    const QSet<QString> current(files.begin(), files.end());
    m_knownDownloads.intersect(current);
    for (auto it = m_pendingSizes.begin(); it != m_pendingSizes.end();) {
        if (current.contains(it.key()))
            ++it;
        else
            it = m_pendingSizes.erase(it);
    }
    for (const QString& path : files) {
        if (m_knownDownloads.contains(path))
            continue;
        const QFileInfo info(path);
        const qint64 size = info.exists() ? info.size() : 0;
        if (size < 1)
            continue;
        const auto pending = m_pendingSizes.constFind(path);
        if (pending != m_pendingSizes.cend() && *pending == size) {
            m_knownDownloads.insert(path);
            m_pendingSizes.remove(path);
            offerDownloaded(path);
        } else {
            m_pendingSizes.insert(path, size);
        }
    }
    if (m_watcher && !m_watcher->directories().isEmpty())
        pollWhileUnsettled(files);
}

void DownloadInstaller::offerDownloaded(const QString& path)
{
    if (!m_island.settings().downloadAlerts)
        return;
    m_island.playAlertSound(AlertSoundCategory::files, false);
    const bool installer = opensInInstaller(path);
    IslandBanner banner;
    banner.title = QStringLiteral("Download ready");
    banner.detail = QFileInfo(path).fileName();
    banner.symbol = QStringLiteral("arrow.down.circle.fill");
    banner.isNeutral = true;
    banner.preferredWidth = 570;
    banner.primaryTitle = installer ? QStringLiteral("Open") : QStringLiteral("Show");
    IslandContext* island = &m_island;
    FileManager* files = m_p.fileManager;
    FileOpener* opener = m_p.opener;
    // The banner may outlive the watcher: it then only dismisses itself.
    std::weak_ptr<int> alive = m_alive;
    banner.primaryAction = [this, alive, island, files, opener, installer, path] {
        island->dismissBanner();
        if (alive.expired())
            return;
        if (isAppImage(path))
            return offerInstall(path);
        if (installer) {
            if (!opener)
                return showError(QStringLiteral("Could not open the download."));
            opener->open(path, [this, alive](bool opened) {
                if (!opened && !alive.expired())
                    showError(QStringLiteral("Could not open the download."));
            });
        } else if (files) {
            files->reveal({path});
        }
    };
    m_island.showBanner(std::move(banner));
}

void DownloadInstaller::showError(const QString& message)
{
    IslandBanner banner;
    banner.title = QStringLiteral("Installation");
    banner.detail = Localizer::translate(message, m_island.settings().language);
    banner.symbol = QStringLiteral("exclamationmark.triangle.fill");
    banner.isWarning = true;
    banner.preferredWidth = 560;
    m_island.showBanner(std::move(banner));
}

} // namespace tarvio

namespace tarvio {

void DownloadInstaller::offerInstall(const QString& item, const QString& volume)
{
    m_island.playAlertSound(AlertSoundCategory::updates, false);
    const bool opens = InstallerItems::opensInstead(item);
    IslandBanner banner;
    banner.title = QFileInfo(item).completeBaseName();
    banner.verbatimTitle = true;
    // An item that will be opened says so.
    banner.detail = opens ? QStringLiteral("Open installer?") : QStringLiteral("Install to Applications?");
    banner.symbol = QStringLiteral("externaldrive.fill");
    banner.artworkURL = installArtworkURL(item);
    banner.isNeutral = true;
    banner.isDiskInstaller = true;
    banner.primaryTitle = opens ? QStringLiteral("Open") : QStringLiteral("Install");
    std::weak_ptr<int> alive = m_alive;
    banner.primaryAction = [this, alive, item] {
        if (!alive.expired())
            install(item);
    };
    if (!volume.isEmpty()) {
        banner.secondaryTitle = QStringLiteral("Eject");
        banner.secondaryAction = [this, alive, volume] {
            if (!alive.expired())
                eject(volume);
        };
        m_volumeBanners.insert(volume, banner.id);
    }
    m_island.showBanner(std::move(banner), true);
}

std::optional<QUrl> DownloadInstaller::installArtworkURL(const QString& item)
{
    const QString path = QFileInfo(item).absoluteFilePath();
    if (const auto it = m_artworkByPath.constFind(path); it != m_artworkByPath.cend() && QFileInfo::exists(it->toLocalFile()))
        return *it;
    if (!m_p.iconPng || m_p.iconFolder.isEmpty())
        return std::nullopt;
    const QByteArray png = m_p.iconPng(path);
    if (png.isEmpty() || ensurePrivateFolder(m_p.iconFolder))
        return std::nullopt;
    // A fresh name each time: nothing another program placed is written over.
    const QString file = m_p.iconFolder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
        + QStringLiteral(".png");
    if (writePrivateFile(file, png))
        return std::nullopt;
    const QUrl url = QUrl::fromLocalFile(file);
    m_artworkByPath.insert(path, url);
    return url;
}

void DownloadInstaller::eject(const QString& volume)
{
    m_island.dismissBanner();
    if (!m_p.volumes)
        return showError(QStringLiteral("Could not eject the disk image."));
    std::weak_ptr<int> alive = m_alive;
    // A good eject unmounts, which forgets the volume and its banner.
    m_p.volumes->eject(volume, [this, alive](bool ejected) {
        if (!ejected && !alive.expired())
            showError(QStringLiteral("Could not eject the disk image."));
    });
}

void DownloadInstaller::install(const QString& item)
{
    m_island.dismissBanner();
    const QString name = QFileInfo(item).completeBaseName();
    std::weak_ptr<int> alive = m_alive;
    if (InstallerItems::opensInstead(item)) {
        if (!m_p.opener)
            return showError(QStringLiteral("Could not open the installer."));
        m_p.opener->open(item, [this, alive](bool opened) {
            if (alive.expired())
                return;
            if (!opened)
                return showError(QStringLiteral("Could not open the installer."));
            IslandBanner banner;
            banner.title = QStringLiteral("Installer opened");
            banner.detail = QStringLiteral("Finish installation in its window.");
            banner.symbol = QStringLiteral("shippingbox.fill");
            banner.isNeutral = true;
            m_island.showBanner(std::move(banner));
        });
        return;
    }
    const QString folder = m_p.applicationsFolder.isEmpty() ? InstallerItems::applicationsFolder() : m_p.applicationsFolder;
    const QString destination = folder + QLatin1Char('/') + QFileInfo(item).fileName();
    if (QFileInfo(destination).exists())
        return showInstalled(name, destination, true);
    IslandBanner copying;
    copying.title = Localizer::translate(QStringLiteral("Installing"), m_island.settings().language) + QLatin1Char(' ') + name
        + QStringLiteral("…");
    copying.detail = QStringLiteral("Copying to Applications");
    copying.symbol = QStringLiteral("shippingbox.fill");
    copying.isNeutral = true;
    copying.preferredWidth = 560;
    m_island.showBanner(std::move(copying));
    // The copy of a large program never holds the main thread.
    QThreadPool::globalInstance()->start([this, alive, item, destination, name] {
        auto outcome = std::make_shared<std::variant<InstallerItems::CopyOutcome, QString>>(
            InstallerItems::copy(item, destination));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, alive, outcome, destination, name] {
                if (alive.expired())
                    return;
                if (outcome->index() == 1)
                    return showError(QStringLiteral("Could not copy the app to Applications."));
                showInstalled(name, destination,
                              std::get<0>(*outcome) == InstallerItems::CopyOutcome::alreadyInstalled);
            },
            Qt::QueuedConnection);
    });
}

void DownloadInstaller::showInstalled(const QString& name, const QString& path, bool existing)
{
    m_island.playAlertSound(AlertSoundCategory::updates, false);
    IslandBanner banner;
    banner.title = Localizer::translate(existing ? QStringLiteral("Already installed") : QStringLiteral("Installed"),
                                        m_island.settings().language)
        + QStringLiteral(": ") + name;
    banner.detail = QStringLiteral("Moved to Applications");
    banner.symbol = QStringLiteral("checkmark.circle.fill");
    banner.preferredWidth = 610;
    banner.primaryTitle = QStringLiteral("Show");
    IslandContext* island = &m_island;
    FileManager* files = m_p.fileManager;
    banner.primaryAction = [island, files, path] {
        if (files)
            files->reveal({path});
        island->dismissBanner();
    };
    m_island.showBanner(std::move(banner));
}

} // namespace tarvio
