#pragma once

#include "platform/clock.h"

#include <QDBusConnection>
#include <QObject>
#include <functional>
#include <optional>

namespace tarvio {

inline const QString kLogindService = QStringLiteral("org.freedesktop.login1");
inline const QString kLogindSession = QStringLiteral("org.freedesktop.login1.Session");

// Finds our logind session's object path once (signals carry the real
// path, not ".../session/auto") and keeps it.
class LogindSession {
public:
    LogindSession(Clock& clock, QDBusConnection systemBus, QObject* owner);
    void path(std::function<void(std::optional<QString>)> done);
    QDBusConnection bus() const { return m_bus; }

private:
    Clock& m_clock;
    QDBusConnection m_bus;
    QObject* m_owner;
    std::optional<QString> m_path;
};

} // namespace tarvio
