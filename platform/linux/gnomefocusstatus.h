#pragma once

#include "platform/clock.h"
#include "platform/focusstatus.h"

#include <QDBusConnection>
#include <QObject>

namespace tarvio {

// Do-not-disturb: GNOME's notification banners switched off (read with
// gsettings), else the notification server's Inhibited property.
class GnomeFocusStatus final : public FocusStatus {
public:
    explicit GnomeFocusStatus(Clock& clock, QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                              QString gsettingsProgram = QStringLiteral("gsettings"));
    void read(std::function<void(bool)> done) override;

private:
    void readInhibited(std::function<void(bool)> done);
    Clock& m_clock;
    QDBusConnection m_bus;
    QString m_program;
    QObject m_owner;
};

} // namespace tarvio
