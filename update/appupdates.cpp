#include "update/appupdates.h"

#include "features/ai/assistant/apikeystore.h"
#include "model/islandcontext.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/clock.h"
#include "platform/defaults.h"
#include "platform/httptransport.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QThreadPool>

Q_LOGGING_CATEGORY(lcUpdates, "Updates")

namespace tarvio {
namespace {

const QString checkingText = QStringLiteral("Checking for updates…");
const QString availableText = QStringLiteral("Update available");
const QString upToDateText = QStringLiteral("Tarvio is up to date");
const QString downloadingText = QStringLiteral("Downloading update…");
const QString readyText = QStringLiteral("Update ready to install");
const QString installingText = QStringLiteral("Installing update…");

QString failureText(UpdateFailure f) { return errorDescription(f); }

} // namespace

AppUpdates::AppUpdates(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_defaults(defaults)
    , m_island(island)
    , m_p(std::move(platform))
    , m_cache(m_p.cacheDirectory.isEmpty() ? UpdateDownloadCache::defaultDirectory() : m_p.cacheDirectory)
{
}

AppUpdates::~AppUpdates()
{
    *m_alive = false;
    if (m_checkTimer)
        m_clock.cancel(m_checkTimer);
    if (m_firstCheck)
        m_clock.cancel(m_firstCheck);
}

bool AppUpdates::automaticChecks() const
{
    return m_defaults.boolValue(QString::fromLatin1(checksKey)).value_or(true);
}

bool AppUpdates::automaticDownloads() const
{
    return m_defaults.boolValue(QString::fromLatin1(downloadsKey)).value_or(true);
}

void AppUpdates::setAutomaticChecks(bool on)
{
    m_defaults.setBool(QString::fromLatin1(checksKey), on);
    emit changed();
}

void AppUpdates::setAutomaticDownloads(bool on)
{
    m_defaults.setBool(QString::fromLatin1(downloadsKey), on);
    emit changed();
    if (!on && m_busy && m_backgroundDownload)
        cancel();
    else if (on && m_release && !m_busy)
        download(false);
}

QString AppUpdates::feedText() const
{
    return m_defaults.stringValue(QString::fromLatin1(feedKey)).value_or(m_p.defaultFeedURL);
}

std::optional<QUrl> AppUpdates::feedURL() const
{
    const QUrl url(feedText(), QUrl::StrictMode);
    if (!acceptableFeedURL(url))
        return std::nullopt;
    return url;
}

void AppUpdates::setStatus(const QString& status)
{
    m_status = status;
    emit changed();
}

void AppUpdates::start()
{
    if (m_checkTimer)
        return;
    m_checkTimer = m_clock.every(checkInterval, [this] {
        if (automaticChecks())
            check(false);
    });
    m_firstCheck = m_clock.after(firstCheckDelay, [this] {
        m_firstCheck = 0;
        if (automaticChecks())
            check(false);
    });
}

void AppUpdates::checkOrUpdate()
{
    if (m_release)
        download(true);
    else
        check(true);
}

template<typename T>
void AppUpdates::offThread(Token token, std::function<T()> work, std::function<void(T)> done)
{
    QPointer<AppUpdates> self(this);
    QThreadPool::globalInstance()->start([self, token, work = std::move(work), done = std::move(done)] {
        auto result = std::make_shared<T>(work());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, token, done, result] {
                if (self && self->current(token))
                    done(std::move(*result));
            },
            Qt::QueuedConnection);
    });
}

void AppUpdates::lookUpCache(Token token, const TarvioRelease& release, std::function<void(std::optional<QString>)> done)
{
    // A file verified before answers at once; only a first look reads it.
    if (m_cache.remembered(release))
        return done(m_cache.pathFor(release));
    const UpdateDownloadCache* cache = &m_cache;
    offThread<std::optional<QString>>(token, [cache, release] { return cache->verifiedFile(release); }, std::move(done));
}

void AppUpdates::authorize(HttpRequest request, const QString& host, std::function<void(HttpRequest)> ready)
{
    if (host.isEmpty() || request.url.host().isEmpty() || request.url.host() != host || !m_p.keys)
        return ready(std::move(request));
    m_p.keys->read(tokenAccount(host), [request, ready = std::move(ready), alive = m_alive](std::optional<QString> token) mutable {
        if (!*alive)
            return;
        if (token && !token->isEmpty())
            request.headers.emplace_back("PRIVATE-TOKEN", token->toUtf8());
        ready(std::move(request));
    });
}

void AppUpdates::check(bool manual)
{
    if (m_busy)
        return;
    if (m_firstCheck) {
        m_clock.cancel(m_firstCheck);
        m_firstCheck = 0;
    }
    m_call.reset();
    const Token token = ++m_generation;
    m_busy = true;
    setStatus(checkingText);

    const auto feed = feedURL();
    if (!feed || !m_p.http)
        return checkFailed(token, manual, failureText(UpdateFailure::invalidRelease));
    HttpRequest request;
    request.url = *feed;
    request.headers = {{"Accept", "application/json"}};
    request.timeoutMs = 20'000;
    request.maxBodyBytes = feedLimit - 1;
    send(token, std::move(request), feed->host(), UpdateFailure::unavailable,
         [this, token, manual](const QString& message) { checkFailed(token, manual, message); },
         [this, token, manual, feed = *feed](const HttpReply& reply) { feedAnswered(token, manual, feed, reply); });
}

void AppUpdates::send(Token token, HttpRequest request, const QString& host, UpdateFailure tooLarge,
                      std::function<void(const QString&)> failed, std::function<void(const HttpReply&)> answered)
{
    QPointer<AppUpdates> self(this);
    authorize(std::move(request), host, [self, token, tooLarge, failed, answered](HttpRequest ready) {
        if (!self || !self->current(token))
            return;
        self->m_call = self->m_p.http->send(ready, [self, token, tooLarge, failed, answered](HttpResult result) {
            if (!self || !self->current(token))
                return;
            if (const auto* failure = std::get_if<HttpFailure>(&result))
                return failed(failure->kind == HttpFailure::Kind::TooLarge ? failureText(tooLarge) : failure->message);
            answered(std::get<HttpReply>(result));
        });
    });
}

void AppUpdates::feedAnswered(Token token, bool manual, const QUrl& feed, const HttpReply& reply)
{
    static const int accessStatuses[] = {301, 302, 303, 307, 308, 401, 403};
    if (std::find(std::begin(accessStatuses), std::end(accessStatuses), reply.status) != std::end(accessStatuses))
        return checkFailed(token, manual, failureText(UpdateFailure::authentication));
    if (reply.status != 200 || reply.body.size() >= feedLimit)
        return checkFailed(token, manual, failureText(UpdateFailure::unavailable));
    auto decoded = decodeRelease(reply.body);
    if (const auto* error = std::get_if<QString>(&decoded))
        return checkFailed(token, manual, *error);
    judge(token, manual, feed, std::get<TarvioRelease>(std::move(decoded)));
}

void AppUpdates::judge(Token token, bool manual, const QUrl& feed, TarvioRelease release)
{
    if (std::holds_alternative<UpdateFailure>(release.downloadURL(feed)))
        return checkFailed(token, manual, failureText(UpdateFailure::invalidRelease));
    const auto running = ReleaseVersion::parse(m_p.runningVersion.isEmpty() ? QStringLiteral("0.0") : m_p.runningVersion);
    const auto offered = ReleaseVersion::parse(release.version);
    if (!running || !offered)
        return checkFailed(token, manual, failureText(UpdateFailure::invalidRelease));
    m_lastChecked = m_clock.now();
    m_busy = false;
    if (!(*running < *offered)) {
        m_release.reset();
        setStatus(upToDateText);
        if (manual) {
            IslandBanner banner;
            banner.title = upToDateText;
            banner.symbol = QStringLiteral("checkmark.circle.fill");
            banner.isNeutral = true;
            m_island.showBanner(std::move(banner));
        }
        return;
    }
    const QString system = m_p.systemVersion ? m_p.systemVersion() : runningSystemVersion();
    if (!compatibleWith(release, system))
        return checkFailed(token, manual, failureText(UpdateFailure::incompatible));
    m_release = release;
    setStatus(availableText);
    lookUpCache(token, release, [this, manual, release](std::optional<QString> cached) {
        if (automaticDownloads() && !cached) {
            if (!m_busy)
                download(false);
            return;
        }
        if (!manual && m_declinedVersion == release.version)
            return;
        present(release, cached.has_value());
    });
}

void AppUpdates::checkFailed(Token token, bool manual, const QString& message)
{
    if (!current(token))
        return;
    qCInfo(lcUpdates) << "check failed:" << message;
    m_busy = false;
    setStatus(message);
    if (manual)
        showFailure(message);
}

void AppUpdates::showFailure(const QString& message)
{
    IslandBanner banner;
    banner.title = QStringLiteral("Updates");
    banner.detail = Localizer::translate(message, m_island.settings().language);
    banner.symbol = QStringLiteral("exclamationmark.triangle.fill");
    banner.isWarning = true;
    m_island.showBanner(std::move(banner));
}

void AppUpdates::present(const TarvioRelease& release, bool ready)
{
    m_island.playAlertSound(AlertSoundCategory::updates, false);
    const QString format = ready ? QStringLiteral("Version %@ is ready to install") : QStringLiteral("Version %@ is available");
    IslandBanner banner;
    banner.title = availableText;
    banner.detail = Localizer::translate(format, m_island.settings().language).replace(QLatin1String("%@"), release.version);
    banner.symbol = QStringLiteral("arrow.down.circle.fill");
    banner.preferredWidth = 590;
    banner.primaryTitle = QStringLiteral("Update");
    QPointer<AppUpdates> self(this);
    banner.primaryAction = [self] {
        if (self)
            self->download(true);
    };
    banner.secondaryTitle = QStringLiteral("Later");
    IslandContext* island = &m_island;
    banner.secondaryAction = [self, island, version = release.version] {
        if (self) {
            self->m_declinedVersion = version;
        }
        island->dismissBanner();
    };
    banner.persistent = true;
    banner.isUpdate = true;
    m_island.showBanner(std::move(banner));
}

void AppUpdates::cancel()
{
    ++m_generation;
    m_call.reset();
    m_busy = false;
    m_backgroundDownload = false;
    setStatus(QString());
}

void AppUpdates::download(bool install)
{
    if (m_busy || !m_release)
        return;
    const auto feed = feedURL();
    if (!feed)
        return;
    const Token token = ++m_generation;
    m_busy = true;
    m_backgroundDownload = !install;
    setStatus(downloadingText);
    const TarvioRelease release = *m_release;
    if (install) {
        m_island.dismissBanner();
        IslandBanner banner;
        banner.title = downloadingText;
        banner.detail = release.version;
        banner.symbol = QStringLiteral("arrow.down.circle.fill");
        banner.preferredWidth = 520;
        banner.secondaryTitle = QStringLiteral("Cancel");
        QPointer<AppUpdates> self(this);
        IslandContext* island = &m_island;
        banner.secondaryAction = [self, island] {
            if (self)
                self->cancel();
            island->dismissBanner();
        };
        banner.persistent = true;
        banner.isUpdate = true;
        m_island.showBanner(std::move(banner));
    }
    const auto address = release.downloadURL(*feed);
    if (const auto* failure = std::get_if<UpdateFailure>(&address))
        return downloadFailed(token, install, failureText(*failure));
    const QUrl url = std::get<QUrl>(address);
    lookUpCache(token, release, [this, token, install, release, url, feed = *feed](std::optional<QString> cached) {
        if (cached)
            return withArchive(token, install, release, *cached);
        if (!m_p.http)
            return downloadFailed(token, install, failureText(UpdateFailure::unavailable));
        HttpRequest request;
        request.url = url;
        request.timeoutMs = 120'000;
        request.maxBodyBytes = release.size;
        // A longer body is refused before it is read whole, as unverifiable.
        send(token, std::move(request), feed.host(), UpdateFailure::invalidDownload,
             [this, token, install](const QString& message) { downloadFailed(token, install, message); },
             [this, token, install, release, url, feed](const HttpReply& reply) {
                 if (reply.status != 200)
                     return downloadFailed(token, install, failureText(UpdateFailure::unavailable));
                 // The detached signature, from the same address plus ".sig".
                 HttpRequest sig;
                 sig.url = url;
                 sig.url.setPath(url.path() + QStringLiteral(".sig"));
                 sig.timeoutMs = 20'000;
                 sig.maxBodyBytes = signatureLimit;
                 const QByteArray body = reply.body;
                 send(token, std::move(sig), feed.host(), UpdateFailure::signature,
                      [this, token, install](const QString& message) { downloadFailed(token, install, message); },
                      [this, token, install, release, body](const HttpReply& answer) {
                          if (answer.status != 200)
                              return downloadFailed(token, install, failureText(UpdateFailure::signature));
                          signatureAnswered(token, install, release, body, answer.body);
                      });
             });
    });
}

void AppUpdates::signatureAnswered(Token token, bool install, const TarvioRelease& release, const QByteArray& archive,
                                   const QByteArray& signature)
{
    UpdateDownloadCache* cache = &m_cache;
    const auto check = m_p.checkSignature;
    // Digest, write and signature check off the main thread; a bad
    // signature leaves nothing in the cache.
    offThread<std::variant<QString, QString>>(
        token,
        [cache, archive, signature, release, check]() -> std::variant<QString, QString> {
            auto stored = cache->store(archive, release);
            if (stored.index() == 1)
                return stored;
            if (auto error = cache->storeSignature(release, signature)) {
                cache->remove(release);
                return std::variant<QString, QString>(std::in_place_index<1>, *error);
            }
            if (!check || !check(std::get<0>(stored))) {
                cache->remove(release);
                return std::variant<QString, QString>(std::in_place_index<1>, failureText(UpdateFailure::signature));
            }
            return stored;
        },
        [this, token, install, release](std::variant<QString, QString> stored) {
            if (stored.index() == 1)
                return downloadFailed(token, install, std::get<1>(stored));
            withArchive(token, install, release, std::get<0>(stored));
        });
}

void AppUpdates::withArchive(Token token, bool install, const TarvioRelease& release, const QString& path)
{
    if (!install) {
        m_busy = false;
        m_backgroundDownload = false;
        setStatus(readyText);
        if (m_declinedVersion != release.version)
            present(release, true);
        return;
    }
    setStatus(installingText);
    if (!m_p.installer.prepare)
        return downloadFailed(token, install, failureText(UpdateFailure::installation));
    const auto prepare = m_p.installer.prepare;
    QPointer<AppUpdates> self(this);
    auto discard = m_p.installer.discard;
    // Staging runs to its end even when the update was cancelled meanwhile;
    // its folder is then removed.
    QThreadPool::globalInstance()->start([self, token, prepare, discard, path, release] {
        auto staged = std::make_shared<std::variant<QString, QString>>(prepare(path, release));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, token, discard, staged] {
                const bool live = self && self->current(token);
                if (!live) {
                    if (staged->index() == 0 && discard)
                        discard(std::get<0>(*staged));
                    return;
                }
                if (staged->index() == 1)
                    return self->downloadFailed(token, true, std::get<1>(*staged));
                const QString stage = std::get<0>(*staged);
                if (const auto error = self->m_p.installer.finish ? self->m_p.installer.finish(stage)
                                                                   : std::optional<QString>(failureText(UpdateFailure::installation))) {
                    if (discard)
                        discard(stage);
                    return self->downloadFailed(token, true, *error);
                }
                if (self->m_p.installer.terminate)
                    self->m_p.installer.terminate();
            },
            Qt::QueuedConnection);
    });
}

void AppUpdates::downloadFailed(Token token, bool install, const QString& message)
{
    if (!current(token))
        return;
    qCInfo(lcUpdates) << "download failed:" << message;
    m_busy = false;
    m_backgroundDownload = false;
    setStatus(message);
    if (install) {
        m_island.dismissBanner();
        showFailure(message);
    }
}

} // namespace tarvio
