#pragma once

#include "platform/clock.h"
#include "platform/linux/logindsession.h"
#include "platform/screenlock.h"

#include <QDBusConnection>
#include <QObject>
#include <cstdint>

class QDBusServiceWatcher;

namespace tarvio {

class DBusSignalRelay;

// logind's session (LockedHint, Lock), else the session's ScreenSaver
// service (GetActive, ActiveChanged, Lock). The state last answered is kept
// while the signals of the service it came from are subscribed, and the
// signals keep it current, so a read at rest asks no bus; a service that
// changes owner is asked again. With neither service on its bus, a read
// answers unknown without asking until a screensaver appears.
class SessionScreenLock final : public ScreenLock {
public:
    SessionScreenLock(Clock& clock, QDBusConnection systemBus = QDBusConnection::systemBus(),
                      QDBusConnection sessionBus = QDBusConnection::sessionBus());
    ~SessionScreenLock() override;
    void readLocked(std::function<void(std::optional<bool>)> done) override;
    void setChangeHandler(std::function<void(bool)> handler) override { m_onChange = std::move(handler); }
    // logind's Lock of our session and its PrepareForSleep.
    void setNoticeHandler(std::function<void(Notice)> handler) override { m_onNotice = std::move(handler); }
    void lock(std::function<void(bool ok)> done) override;
    bool keepsCurrent() const override;
    void setRereadHandler(std::function<void()> reread) override { m_onReread = std::move(reread); }

    // Reads that asked a bus (the rest came from the kept state).
    int busReads() const { return m_busReads; }

private:
    enum class Source { Logind, ScreenSaver };
    struct Kept {
        Source source;
        bool locked;
    };
    struct Answer {
        Source source;
        std::optional<bool> locked;
    };
    void watchSession(const QString& path);
    void readFromBus(std::function<void(Answer)> done);
    void readFromScreenSaver(std::function<void(std::optional<bool>)> done);
    void lockScreenSaver(std::function<void(bool)> done);
    void learned(Source source, bool locked);
    void forget(Source source);
    bool watched(Source source) const { return source == Source::Logind ? m_logindWatched : m_saverWatched; }

    Clock& m_clock;
    QDBusConnection m_session;
    QObject m_owner;
    LogindSession m_logind;
    std::function<void(bool)> m_onChange;
    std::function<void(Notice)> m_onNotice;
    std::function<void()> m_onReread;
    DBusSignalRelay* m_sleepRelay = nullptr;
    DBusSignalRelay* m_lockRequestRelay = nullptr;
    DBusSignalRelay* m_logindRelay = nullptr;
    DBusSignalRelay* m_saverRelay = nullptr;
    QDBusServiceWatcher* m_logindOwner = nullptr;
    QDBusServiceWatcher* m_saverOwner = nullptr;
    bool m_watching = false;
    bool m_logindWatched = false;
    bool m_saverWatched = false;
    // No logind to ask (no system bus), and no screensaver on the session
    // bus since a call found none.
    bool m_logindAbsent = false;
    bool m_saverAbsent = false;
    std::optional<Kept> m_kept;
    // Moves on with every signal and owner change: an answer asked before
    // one of them is not kept.
    std::uint64_t m_epoch = 0;
    int m_busReads = 0;
};

} // namespace tarvio
