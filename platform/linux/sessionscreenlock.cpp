#include "platform/linux/sessionscreenlock.h"

#include "platform/linux/asyncreply.h"
#include "platform/linux/dbussignal.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace tarvio {

namespace {
const QString kSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kLockProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kLockedHint = QStringLiteral("LockedHint");

std::optional<bool> boolArgument(const std::optional<QDBusMessage>& m, bool variant)
{
    if (!m || m->arguments().isEmpty())
        return std::nullopt;
    const QVariant v = variant ? qvariant_cast<QDBusVariant>(m->arguments().first()).variant() : m->arguments().first();
    if (v.typeId() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}
} // namespace

SessionScreenLock::SessionScreenLock(Clock& clock, QDBusConnection systemBus, QDBusConnection sessionBus)
    : m_clock(clock), m_session(std::move(sessionBus)), m_logind(clock, std::move(systemBus), &m_owner)
{
    m_saverRelay = new DBusSignalRelay(
        [this](const QDBusMessage& m) {
            if (m.arguments().isEmpty())
                return;
            const bool active = m.arguments().first().toBool();
            ++m_epoch;
            if (m_kept && m_kept->source == Source::ScreenSaver)
                m_kept->locked = active;
            if (m_onChange)
                m_onChange(active);
        },
        &m_owner);
    if (m_session.isConnected()) {
        m_saverWatched = m_saverRelay->connectTo(m_session, kSaver, kSaverPath, kSaver, "ActiveChanged");
        m_saverOwner =
            new QDBusServiceWatcher(kSaver, m_session, QDBusServiceWatcher::WatchForOwnerChange, &m_owner);
        QObject::connect(m_saverOwner, &QDBusServiceWatcher::serviceOwnerChanged, &m_owner, [this] {
            m_saverAbsent = false;
            forget(Source::ScreenSaver);
        });
    } else {
        m_saverAbsent = true;
    }
    QDBusConnection system = m_logind.bus();
    if (system.isConnected()) {
        m_logindOwner =
            new QDBusServiceWatcher(kLogindService, system, QDBusServiceWatcher::WatchForOwnerChange, &m_owner);
        QObject::connect(m_logindOwner, &QDBusServiceWatcher::serviceOwnerChanged, &m_owner,
                         [this] { forget(Source::Logind); });
        m_sleepRelay = new DBusSignalRelay(
            [this](const QDBusMessage& m) {
                if (m.arguments().isEmpty() || m.arguments().first().typeId() != QMetaType::Bool || !m_onNotice)
                    return;
                m_onNotice(m.arguments().first().toBool() ? Notice::sleeping : Notice::woke);
            },
            &m_owner);
        m_sleepRelay->connectTo(system, kLogindService, QStringLiteral("/org/freedesktop/login1"),
                                QStringLiteral("org.freedesktop.login1.Manager"), "PrepareForSleep");
    } else {
        m_logindAbsent = true;
    }
    m_logind.path([this](std::optional<QString> p) {
        if (p)
            watchSession(*p);
    });
}

SessionScreenLock::~SessionScreenLock() = default;

void SessionScreenLock::watchSession(const QString& path)
{
    if (m_watching)
        return;
    m_watching = true;
    m_logindRelay = new DBusSignalRelay(
        [this](const QDBusMessage& m) {
            const auto args = m.arguments();
            if (args.size() < 2 || args[0].toString() != kLogindSession)
                return;
            const QVariantMap changed = qdbus_cast<QVariantMap>(args[1]);
            if (changed.contains(kLockedHint)) {
                const bool locked = changed.value(kLockedHint).toBool();
                learned(Source::Logind, locked);
                if (m_onChange)
                    m_onChange(locked);
            } else if (args.size() > 2 && qdbus_cast<QStringList>(args[2]).contains(kLockedHint)) {
                forget(Source::Logind);
            }
        },
        &m_owner);
    m_logindWatched =
        m_logindRelay->connectTo(m_logind.bus(), kLogindService, path, kLockProperties, "PropertiesChanged");
    m_lockRequestRelay = new DBusSignalRelay(
        [this](const QDBusMessage&) {
            if (m_onNotice)
                m_onNotice(Notice::lockRequested);
        },
        &m_owner);
    m_lockRequestRelay->connectTo(m_logind.bus(), kLogindService, path, kLogindSession, "Lock");
}

void SessionScreenLock::learned(Source source, bool locked)
{
    ++m_epoch;
    if (watched(source))
        m_kept = Kept{source, locked};
}

void SessionScreenLock::forget(Source source)
{
    ++m_epoch;
    if (m_kept && m_kept->source == source)
        m_kept.reset();
    if (m_onReread)
        m_onReread();
}

bool SessionScreenLock::keepsCurrent() const
{
    if (!m_kept)
        return m_logindAbsent && m_saverAbsent;
    const bool busUp = m_kept->source == Source::Logind ? m_logind.bus().isConnected() : m_session.isConnected();
    return busUp && watched(m_kept->source);
}

void SessionScreenLock::readLocked(std::function<void(std::optional<bool>)> done)
{
    const bool busUp =
        m_kept && (m_kept->source == Source::Logind ? m_logind.bus().isConnected() : m_session.isConnected());
    if (busUp && watched(m_kept->source))
        return done(m_kept->locked);
    m_kept.reset();
    if (m_logindAbsent && m_saverAbsent)
        return done(std::nullopt);
    ++m_busReads;
    const std::uint64_t asked = m_epoch;
    auto reply = OnceReply<bool>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    readFromBus([this, asked, reply](Answer a) {
        // A signal heard meanwhile may be newer than this answer.
        if (a.locked && asked == m_epoch && watched(a.source))
            m_kept = Kept{a.source, *a.locked};
        reply->finish(a.locked);
    });
}

void SessionScreenLock::readFromBus(std::function<void(Answer)> done)
{
    m_logind.path([this, done = std::move(done)](std::optional<QString> path) {
        auto viaSaver = [this, done] {
            readFromScreenSaver([done](std::optional<bool> v) { done({Source::ScreenSaver, v}); });
        };
        if (!path)
            return viaSaver();
        watchSession(*path);
        auto m = QDBusMessage::createMethodCall(kLogindService, *path, kLockProperties, "Get");
        m << kLogindSession << kLockedHint;
        dbusCall(
            &m_owner, m_clock, m_logind.bus(), m,
            [done, viaSaver](std::optional<QDBusMessage> r) {
                if (auto v = boolArgument(r, true))
                    return done({Source::Logind, v});
                viaSaver();
            },
            kBackendDeadline / 2);
    });
}

void SessionScreenLock::readFromScreenSaver(std::function<void(std::optional<bool>)> done)
{
    if (m_saverAbsent)
        return done(std::nullopt);
    auto reply = OnceReply<bool>::start(&m_owner, m_clock, kBackendDeadline / 2, std::move(done));
    auto* watcher = new QDBusPendingCallWatcher(
        m_session.asyncCall(QDBusMessage::createMethodCall(kSaver, kSaverPath, kSaver, "GetActive"),
                            int(kBackendDeadline / 2 * 1000)),
        &m_owner);
    const std::uint64_t asked = m_epoch;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_owner, [this, reply, watcher, asked] {
        watcher->deleteLater();
        const QDBusMessage m = watcher->reply();
        // Nobody owns the name and the bus cannot start one: ask again only
        // once the name gets an owner.
        if (m.type() == QDBusMessage::ErrorMessage && m.errorName() == QDBusError::errorString(QDBusError::ServiceUnknown)
            && asked == m_epoch && m_saverOwner)
            m_saverAbsent = true;
        reply->finish(m.type() == QDBusMessage::ReplyMessage ? boolArgument(m, false) : std::nullopt);
    });
}

void SessionScreenLock::lock(std::function<void(bool ok)> done)
{
    auto reply = OnceReply<bool>::start(&m_owner, m_clock, kBackendDeadline,
                                        [done = std::move(done)](std::optional<bool> ok) { done(ok.value_or(false)); });
    m_logind.path([this, reply](std::optional<QString> path) {
        auto viaSaver = [this, reply] { lockScreenSaver([reply](bool ok) { reply->finish(ok); }); };
        if (!path)
            return viaSaver();
        auto m = QDBusMessage::createMethodCall(kLogindService, *path, kLogindSession, "Lock");
        dbusCall(
            &m_owner, m_clock, m_logind.bus(), m,
            [reply, viaSaver](std::optional<QDBusMessage> r) {
                if (r)
                    return reply->finish(true);
                viaSaver();
            },
            kBackendDeadline / 2);
    });
}

void SessionScreenLock::lockScreenSaver(std::function<void(bool)> done)
{
    auto m = QDBusMessage::createMethodCall(kSaver, kSaverPath, kSaver, "Lock");
    dbusCall(
        &m_owner, m_clock, m_session, m,
        [done = std::move(done)](std::optional<QDBusMessage> r) { done(r.has_value()); }, kBackendDeadline / 2);
}

} // namespace tarvio
