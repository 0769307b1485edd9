#pragma once

#include "platform/clock.h"
#include "platform/powersource.h"

#include <QDBusConnection>
#include <QObject>

namespace tarvio {

class DBusSignalRelay;

// UPower on the system bus; without it, /sys/class/power_supply.
class UPowerPowerSource final : public PowerSource {
public:
    explicit UPowerPowerSource(Clock& clock, QDBusConnection systemBus = QDBusConnection::systemBus(),
                               QString powerSupplyFolder = QStringLiteral("/sys/class/power_supply"));
    ~UPowerPowerSource() override;
    void read(std::function<void(std::optional<BatteryReading>)> done) override;
    void setChangeHandler(std::function<void()> handler) override { m_onChange = std::move(handler); }
    // The service signals every change it sees; the sysfs files signal none.
    bool reportsChanges() const override { return m_watching && m_answeredByService; }

private:
    Clock& m_clock;
    QDBusConnection m_bus;
    QString m_folder;
    QObject m_owner;
    std::function<void()> m_onChange;
    DBusSignalRelay* m_relay = nullptr;
    bool m_watching = false;
    bool m_answeredByService = false;
};

} // namespace tarvio
