#include "platform/linux/sessionscreenlock.h"

#include "platform/linux/asyncreply.h"
#include "platform/linux/dbussignal.h"

#include <QDBusArgument>
#include <QDBusVariant>

namespace tarvio {

namespace {
const QString kSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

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
            if (!m.arguments().isEmpty() && m_onChange)
                m_onChange(m.arguments().first().toBool());
        },
        &m_owner);
    if (m_session.isConnected())
        m_saverRelay->connectTo(m_session, kSaver, kSaverPath, kSaver, "ActiveChanged");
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
            if (changed.contains("LockedHint") && m_onChange)
                m_onChange(changed.value("LockedHint").toBool());
        },
        &m_owner);
    m_logindRelay->connectTo(m_logind.bus(), kLogindService, path, kProperties, "PropertiesChanged");
}

void SessionScreenLock::readLocked(std::function<void(std::optional<bool>)> done)
{
    auto reply = OnceReply<bool>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    m_logind.path([this, reply](std::optional<QString> path) {
        if (!path)
            return readFromScreenSaver([reply](std::optional<bool> v) { reply->finish(v); });
        watchSession(*path);
        auto m = QDBusMessage::createMethodCall(kLogindService, *path, kProperties, "Get");
        m << kLogindSession << QStringLiteral("LockedHint");
        dbusCall(
            &m_owner, m_clock, m_logind.bus(), m,
            [this, reply](std::optional<QDBusMessage> r) {
                if (auto v = boolArgument(r, true))
                    return reply->finish(v);
                readFromScreenSaver([reply](std::optional<bool> v) { reply->finish(v); });
            },
            kBackendDeadline / 2);
    });
}

void SessionScreenLock::readFromScreenSaver(std::function<void(std::optional<bool>)> done)
{
    auto m = QDBusMessage::createMethodCall(kSaver, kSaverPath, kSaver, "GetActive");
    dbusCall(
        &m_owner, m_clock, m_session, m,
        [done = std::move(done)](std::optional<QDBusMessage> r) { done(boolArgument(r, false)); },
        kBackendDeadline / 2);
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
