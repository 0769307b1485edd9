#pragma once

#include "update/releasefeed.h"
#include "update/updatedownloadcache.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tarvio {

class APIKeyStore;
class Clock;
class Defaults;
class HttpCall;
class HttpTransport;
class IslandContext;
struct HttpReply;
struct HttpRequest;

// The updater: checks the release feed every six hours and on demand,
// offers a newer release, downloads and verifies its archive and hands it
// to the installer. State lives on the main thread; each operation draws a
// new generation, and a late result of an older one changes nothing.
class AppUpdates final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasRelease READ hasRelease NOTIFY changed)
    Q_PROPERTY(QString releaseVersion READ releaseVersion NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QDateTime lastChecked READ lastChecked NOTIFY changed)
    Q_PROPERTY(bool automaticChecks READ automaticChecks WRITE setAutomaticChecks NOTIFY changed)
    Q_PROPERTY(bool automaticDownloads READ automaticDownloads WRITE setAutomaticDownloads NOTIFY changed)
public:
    static constexpr auto checksKey = "tarvio.updateChecks";
    static constexpr auto downloadsKey = "tarvio.updateDownloads";
    static constexpr auto feedKey = "tarvio.updateFeedURL";
    static constexpr double checkInterval = 21'600;
    static constexpr double firstCheckDelay = 15;
    static constexpr qint64 feedLimit = 64'000;
    static constexpr qint64 signatureLimit = 4096;

    // The step after a verified download: staging runs on the thread pool
    // and answers the staged folder or a message; finishing starts the swap
    // and answers a message on failure; then the program quits.
    struct Installer {
        std::function<std::variant<QString, QString>(const QString& archive, const TarvioRelease& release)> prepare;
        std::function<std::optional<QString>(const QString& stage)> finish;
        std::function<void(const QString& stage)> discard;
        std::function<void()> terminate;
    };
    struct Platform {
        HttpTransport* http = nullptr;
        APIKeyStore* keys = nullptr;
        QString runningVersion;
        QString defaultFeedURL;
        QString cacheDirectory;
        std::function<QString()> systemVersion;
        // Checks a stored archive against the signature kept beside it; runs
        // on the thread pool. Without it every download fails as unsigned.
        std::function<bool(const QString& archive)> checkSignature;
        Installer installer;
    };

    AppUpdates(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform, QObject* parent = nullptr);
    ~AppUpdates() override;

    // Installs the schedule; a second call does nothing.
    void start();
    Q_INVOKABLE void check(bool manual);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void download(bool install);
    // The check line's button: install a known release, else check.
    Q_INVOKABLE void checkOrUpdate();

    std::optional<QUrl> feedURL() const;
    QString feedText() const;
    const QString& defaultFeedURL() const { return m_p.defaultFeedURL; }
    static QString tokenAccount(const QString& host) { return QStringLiteral("updates:") + host; }

    const std::optional<TarvioRelease>& release() const { return m_release; }
    bool hasRelease() const { return m_release.has_value(); }
    QString releaseVersion() const { return m_release ? m_release->version : QString(); }
    bool busy() const { return m_busy; }
    const QString& status() const { return m_status; }
    QDateTime lastChecked() const { return m_lastChecked; }
    bool automaticChecks() const;
    bool automaticDownloads() const;
    void setAutomaticChecks(bool on);
    void setAutomaticDownloads(bool on);
    bool backgroundDownload() const { return m_backgroundDownload; }
    const std::optional<QString>& declinedVersion() const { return m_declinedVersion; }
    UpdateDownloadCache& cache() { return m_cache; }

signals:
    void changed();

private:
    using Token = quint64;
    bool current(Token token) const { return token == m_generation; }
    void setStatus(const QString& status);
    // Adds the token, sends, and answers only while `token` is current.
    void send(Token token, HttpRequest request, const QString& host, UpdateFailure tooLarge,
              std::function<void(const QString&)> failed, std::function<void(const HttpReply&)> answered);
    void authorize(HttpRequest request, const QString& host, std::function<void(HttpRequest)> ready);
    void feedAnswered(Token token, bool manual, const QUrl& feed, const HttpReply& reply);
    void checkFailed(Token token, bool manual, const QString& message);
    void judge(Token token, bool manual, const QUrl& feed, TarvioRelease release);
    void present(const TarvioRelease& release, bool ready);
    void downloadFailed(Token token, bool install, const QString& message);
    void signatureAnswered(Token token, bool install, const TarvioRelease& release, const QByteArray& archive,
                           const QByteArray& signature);
    void withArchive(Token token, bool install, const TarvioRelease& release, const QString& path);
    void showFailure(const QString& message);
    // Runs `work` on the thread pool and `done` on the main thread while
    // the operation is still the current one.
    template<typename T>
    void offThread(Token token, std::function<T()> work, std::function<void(T)> done);
    void lookUpCache(Token token, const TarvioRelease& release, std::function<void(std::optional<QString>)> done);

    Clock& m_clock;
    Defaults& m_defaults;
    IslandContext& m_island;
    Platform m_p;
    UpdateDownloadCache m_cache;
    std::optional<TarvioRelease> m_release;
    bool m_busy = false;
    QString m_status;
    QDateTime m_lastChecked;
    Token m_generation = 0;
    std::optional<QString> m_declinedVersion;
    bool m_backgroundDownload = false;
    std::unique_ptr<HttpCall> m_call;
    quint64 m_checkTimer = 0;
    quint64 m_firstCheck = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
