#pragma once

#include "platform/camerausage.h"
#include "platform/powersource.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <vector>

namespace tarvio {

// /sys/class/power_supply: the first system battery (not a peripheral's),
// external power from a mains or USB supply that is online.
std::optional<BatteryReading> batteryFromPowerSupply(const QString& folder);

// One UPower device's properties, as read from org.freedesktop.UPower.Device.
struct UPowerDevice {
    unsigned type = 0; // 1 line power, 2 battery, 3 UPS, …
    bool powerSupply = false;
    bool present = false;
    double percentage = 0;
    unsigned state = 0; // 1 charging, 2 discharging, 3 empty, 4 full, 5 pending charge, 6 pending discharge
    qint64 timeToEmpty = 0; // seconds
    bool online = false;
};
std::optional<BatteryReading> batteryFromUPower(const std::vector<UPowerDevice>& devices, std::optional<bool> onBattery);

// /sys/class/backlight: the panel's own backlight, firmware first.
struct Backlight {
    QString name;
    qint64 brightness = 0;
    qint64 maxBrightness = 0;
    double level() const;
    bool operator==(const Backlight&) const = default;
};
std::optional<Backlight> readBacklight(const QString& folder);

// Video capture nodes: /dev/videoN named in /sys/class/video4linux.
std::vector<CameraDevice> videoNodes(const QString& sysFolder, const QString& devFolder);
// Which of `nodes` some process under `procFolder` holds open.
std::set<QString> nodesHeldOpen(const QString& procFolder, const std::set<QString>& nodes);

} // namespace tarvio
