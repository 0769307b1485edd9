#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace tarvio {

class APIKeyStore;
class ArchiveExtractor;
class SignatureVerifier;
class AppUpdates;
class Clock;
class Defaults;
class DownloadInstaller;
class FileManager;
class FileOpener;
class HttpTransport;
class IslandContext;
class SecretStore;
class UpdateSettingsRow;
class Volumes;

// The updater's area: builds the update service and the Downloads watcher,
// starts both at launch and stops both at quit.
class UpdateModule {
public:
    // Any may be null: without a transport every check reports the server
    // unavailable, without a keyring no token is sent.
    struct Platform {
        HttpTransport* http = nullptr;
        SecretStore* secrets = nullptr;
        QString runningVersion;
        // The program's own executable (/proc/self/exe); its install folder
        // decides whether it may be replaced.
        QString executable;
        // Quits the program once the swap has started.
        std::function<void()> terminate;
        // The Downloads watcher's "Show" and "Open".
        FileManager* fileManager = nullptr;
        FileOpener* opener = nullptr;
        Volumes* volumes = nullptr; // mounted sticks and disk images
        QString downloadsFolder; // empty: $XDG_DOWNLOAD_DIR
        // Without either no archive passes its checks.
        const SignatureVerifier* verifier = nullptr;
        const ArchiveExtractor* extractor = nullptr;
        QString runtimeFolder; // $XDG_RUNTIME_DIR, for the swap script and the offers' icons
        // The PNG of a file type's icon, for the install offer.
        std::function<QByteArray(const QString& path)> iconPng;
        qint64 pid = 0;        // this process, which the swap waits for
        QString cacheDirectory; // empty: $XDG_CACHE_HOME/Tarvio/Updates
    };

    UpdateModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform);
    // `tarvio --verify-update <folder>`: the swap script's check of a tree
    // against the release key. 0 when it passes.
    static int verifyUpdateCommand(const QString& folder, const Defaults& defaults, const QString& programFolder,
                                   const SignatureVerifier& verifier);
    ~UpdateModule();

    void start();
    void stop();
    // The views' instance (the About page's update block).
    void publish();
    // The tray's "Check for updates…".
    void checkForUpdates();
    AppUpdates& updates() { return *m_updates; }
    DownloadInstaller& downloads() { return *m_downloads; }

    // "https://<release host>/linux-<arch>/update.json".
    static QString defaultFeedURL();

private:
    Platform m_platform;
    std::unique_ptr<APIKeyStore> m_keys;
    std::unique_ptr<AppUpdates> m_updates;
    std::unique_ptr<DownloadInstaller> m_downloads;
    std::unique_ptr<UpdateSettingsRow> m_row;
};

} // namespace tarvio
