#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class QFileSystemWatcher;

namespace tarvio {

class Clock;
class FileManager;
class FileOpener;
class IslandContext;
class Volumes;

// Watches the Downloads folder while the program runs and offers a file
// once its size has held still for one poll. With `watch`, the folder's
// own change notices (or, while it is missing, its nearest existing
// parent's) start the polls, which run only while a file there has not yet
// settled: a quiet folder costs no wake-up.
class DownloadInstaller {
public:
    struct Platform {
        QString downloadsFolder; // $XDG_DOWNLOAD_DIR
        FileManager* fileManager = nullptr; // "Show"
        FileOpener* opener = nullptr;       // "Open"
        QString applicationsFolder;         // empty: ~/Applications
        Volumes* volumes = nullptr;         // mounts and eject; none: no volume is offered
        // The offer's picture: the PNG of an item's type icon (empty: none),
        // kept in `iconFolder`, a private folder; either unset: no picture.
        std::function<QByteArray(const QString& path)> iconPng;
        QString iconFolder;
        bool watch = false;
    };
    static constexpr double pollInterval = 3.0;

    DownloadInstaller(Clock& clock, IslandContext& island, Platform platform);
    ~DownloadInstaller();

    void start();
    void stop();
    bool running() const { return m_running; }

    // The folder's regular files that are not partial downloads, in listing order.
    QStringList downloadedFiles() const;
    void checkDownloads();
    // Packages open in their installer, AppImages lead to the install
    // offer; everything else is shown in its folder.
    static bool opensInInstaller(const QString& path);
    static bool isAppImage(const QString& path);
    // The install offer of an item from Downloads or a volume; an item on a
    // volume also offers to eject it.
    void offerInstall(const QString& item, const QString& volume = {});
    // A volume mounted at `mountPoint`: its candidate is offered once while
    // it stays mounted.
    void offerVolume(const QString& mountPoint);
    void forgetVolume(const QString& mountPoint);
    static bool isPartialDownload(const QString& fileName);
    // $XDG_DOWNLOAD_DIR from the user's folder settings, else ~/Downloads.
    static QString defaultDownloadsFolder();
    // The file of an item's offer picture, made once per item and kept
    // while it exists; nothing when there is no icon or it cannot be kept.
    std::optional<QUrl> installArtworkURL(const QString& item);

private:
    // Watches the folder, or its nearest existing parent while it is missing.
    void watchFolder();
    void folderChanged();
    // Polls while a listed file is neither offered nor known; stops after.
    void pollWhileUnsettled(const QStringList& files);
    void offerDownloaded(const QString& path);
    void showError(const QString& message);
    void install(const QString& item);
    void showInstalled(const QString& name, const QString& path, bool existing);
    void eject(const QString& volume);

    Clock& m_clock;
    IslandContext& m_island;
    Platform m_p;
    quint64 m_timer = 0;
    bool m_running = false;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    QSet<QString> m_knownDownloads;
    QHash<QString, qint64> m_pendingSizes;
    QSet<QString> m_offeredVolumes;
    QHash<QString, QUuid> m_volumeBanners;
    QHash<QString, QUrl> m_artworkByPath;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace tarvio
