#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace tarvio {

class APIKeyStore;
class AppUpdates;
class Clock;
class Defaults;
class HttpTransport;
class IslandContext;
class SecretStore;

// The updater's area: builds the update service, starts its schedule at
// launch and stops it at quit.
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
    };

    UpdateModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform);
    ~UpdateModule();

    void start();
    void stop();
    // The tray's "Check for updates…".
    void checkForUpdates();
    AppUpdates& updates() { return *m_updates; }

    // "https://<release host>/linux-<arch>/update.json".
    static QString defaultFeedURL();

private:
    Platform m_platform;
    std::unique_ptr<APIKeyStore> m_keys;
    std::unique_ptr<AppUpdates> m_updates;
};

} // namespace tarvio
