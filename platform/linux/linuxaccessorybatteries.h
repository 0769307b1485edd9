#pragma once

#include "platform/accessorybatteries.h"

#include <QDBusConnection>
#include <QVariantMap>

namespace tarvio {

namespace accessoryreadings {
// The computer's battery from UPower's device properties: ChargeCycles
// (none when negative), Capacity rounded, Temperature truncated (none
// when 0 or less).
BatteryDetailsReading fromUPower(const QVariantMap& battery);
// A power_supply "temp" file: tenths of °C.
std::optional<int> powerSupplyTemperature(QByteArrayView text);
// A hwmon "temp*_input" file: millidegrees, taken only within 10…70 °C.
std::optional<int> hwmonTemperature(QByteArrayView text);
// /proc/cpuinfo's first "model name".
std::optional<QString> cpuModelName(QByteArrayView cpuinfo);
// DMI's product_name, trimmed; placeholders firmware writes read as none.
QString productName(QByteArrayView text);
// UPower devices other than line power (1), batteries (2) and UPS (3).
std::optional<PowerSourceDescription> accessoryFromUPower(const QVariantMap& device);
// BlueZ objects (path → interface → properties) as the profile document:
// connected devices with a Battery1 level, by alias.
QByteArray bluetoothProfile(const QMap<QString, QMap<QString, QVariantMap>>& objects);
} // namespace accessoryreadings

// UPower and BlueZ on the system bus, the kernel's power_supply, hwmon,
// cpuinfo and DMI files, and the phone tools run with a time limit.
// Every call blocks; the bus calls have short deadlines.
class LinuxAccessoryBatteries final : public AccessoryBatteries {
public:
    struct Paths {
        QString powerSupply = QStringLiteral("/sys/class/power_supply");
        QString hwmon = QStringLiteral("/sys/class/hwmon");
        QString cpuinfo = QStringLiteral("/proc/cpuinfo");
        QString productName = QStringLiteral("/sys/class/dmi/id/product_name");
    };
    static constexpr int toolSeconds = 10;
    static constexpr qint64 toolOutputCap = 1 << 20;

    LinuxAccessoryBatteries();
    explicit LinuxAccessoryBatteries(Paths paths, int toolTimeoutMs = toolSeconds * 1000,
                                     QDBusConnection systemBus = QDBusConnection::systemBus());

    int bluetoothAuthorization() override;
    BatteryDetailsReading readDetails() override;
    std::vector<PowerSourceDescription> powerSources() override;
    std::optional<QByteArray> bluetoothReport() override;
    bool isExecutable(const QString& path) override;
    std::optional<QString> output(const QString& executable, const QStringList& arguments) override;

private:
    Paths m_paths;
    int m_toolTimeoutMs;
    QDBusConnection m_bus;
};

} // namespace tarvio
