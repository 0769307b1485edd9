#pragma once

#include "platform/clock.h"
#include "platform/keepawake.h"

#include <QDBusConnection>
#include <QObject>
#include <vector>

namespace tarvio {

// org.freedesktop.ScreenSaver Inhibit, else GNOME's session manager (the
// idle flag). A hold lasts while our bus connection does, so the
// connection is kept for the life of the backend.
class SessionKeepAwake final : public KeepAwake {
public:
    explicit SessionKeepAwake(Clock& clock, QDBusConnection sessionBus = QDBusConnection::sessionBus());
    ~SessionKeepAwake() override;
    void inhibit(const QString& reason, std::function<void(bool ok)> done) override;
    void release() override;
    bool isHeld() const override { return m_cookie.has_value(); }

private:
    enum class Route { ScreenSaver, Gnome };
    void ask(Route route, const QString& reason, std::uint64_t attempt);
    void answer(bool ok);
    void drop(Route route, quint32 cookie);

    Clock& m_clock;
    QDBusConnection m_bus;
    QObject m_owner;
    std::optional<quint32> m_cookie;
    Route m_route = Route::ScreenSaver;
    std::vector<std::function<void(bool)>> m_waiting;
    std::uint64_t m_attempt = 0; // bumped by release() and by each deadline
    Clock::TimerId m_deadline = 0;
};

} // namespace tarvio
