#pragma once

#include "platform/clock.h"
#include "platform/linux/logindsession.h"
#include "platform/screenlock.h"

#include <QDBusConnection>
#include <QObject>

namespace tarvio {

class DBusSignalRelay;

// logind's session (LockedHint, Lock), else the session's ScreenSaver
// service (GetActive, ActiveChanged, Lock).
class SessionScreenLock final : public ScreenLock {
public:
    SessionScreenLock(Clock& clock, QDBusConnection systemBus = QDBusConnection::systemBus(),
                      QDBusConnection sessionBus = QDBusConnection::sessionBus());
    ~SessionScreenLock() override;
    void readLocked(std::function<void(std::optional<bool>)> done) override;
    void setChangeHandler(std::function<void(bool)> handler) override { m_onChange = std::move(handler); }
    void lock(std::function<void(bool ok)> done) override;

private:
    void watchSession(const QString& path);
    void readFromScreenSaver(std::function<void(std::optional<bool>)> done);
    void lockScreenSaver(std::function<void(bool)> done);

    Clock& m_clock;
    QDBusConnection m_session;
    QObject m_owner;
    LogindSession m_logind;
    std::function<void(bool)> m_onChange;
    DBusSignalRelay* m_logindRelay = nullptr;
    DBusSignalRelay* m_saverRelay = nullptr;
    bool m_watching = false;
};

} // namespace tarvio
