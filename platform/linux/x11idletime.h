#pragma once

#include "platform/clock.h"
#include "platform/idletime.h"

#include <QDBusConnection>
#include <QObject>
#include <memory>

namespace tarvio {

class XcbClient;

// The X screensaver extension's idle counter; else the session's
// ScreenSaver service.
class X11IdleTime final : public IdleTime {
public:
    X11IdleTime(Clock& clock, QDBusConnection sessionBus = QDBusConnection::sessionBus());
    ~X11IdleTime() override;
    void read(std::function<void(std::optional<double>)> done) override;

private:
    void readFromService(std::function<void(std::optional<double>)> done);
    Clock& m_clock;
    QDBusConnection m_bus;
    QObject m_owner;
    std::unique_ptr<XcbClient> m_x;
    bool m_extension = false;
};

} // namespace tarvio
