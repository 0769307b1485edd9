#include "platform/linux/logindsession.h"

#include "platform/linux/asyncreply.h"

#include <QDBusObjectPath>
#include <unistd.h>

namespace tarvio {

LogindSession::LogindSession(Clock& clock, QDBusConnection systemBus, QObject* owner)
    : m_clock(clock), m_bus(std::move(systemBus)), m_owner(owner)
{
}

void LogindSession::path(std::function<void(std::optional<QString>)> done)
{
    if (m_path)
        return done(m_path);
    auto msg = QDBusMessage::createMethodCall(kLogindService, "/org/freedesktop/login1",
                                              "org.freedesktop.login1.Manager", "GetSessionByPID");
    msg << quint32(::getpid());
    dbusCall(m_owner, m_clock, m_bus, msg, [this, done = std::move(done)](std::optional<QDBusMessage> m) {
        if (m && !m->arguments().isEmpty()) {
            const QString p = qvariant_cast<QDBusObjectPath>(m->arguments().first()).path();
            if (!p.isEmpty())
                m_path = p;
        }
        done(m_path);
    });
}

} // namespace tarvio
