#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tarvio {

// One power source the system reports besides the computer's own battery
// (a mouse, a keyboard, a headset).
struct PowerSourceDescription {
    QString name; // outside text
    QString type; // "InternalBattery" for the computer's own
    std::optional<qint64> currentCapacity;
    std::optional<qint64> maxCapacity;
    bool operator==(const PowerSourceDescription&) const = default;
};

// What the battery reports beyond its charge, and what the machine is.
struct BatteryDetailsReading {
    std::optional<int> cycles;
    std::optional<int> health;      // percent of the design capacity
    std::optional<int> temperature; // whole °C
    std::optional<QString> chip;    // the processor's brand name
    QString computerName;           // empty: unknown
    bool operator==(const BatteryDetailsReading&) const = default;
};

// Batteries around the computer. Every call blocks and may take seconds:
// callers run them off the main thread, one at a time.
class AccessoryBatteries {
public:
    virtual ~AccessoryBatteries() = default;
    // 3 (allowed) when a Bluetooth adapter is present, else 2 (denied).
    virtual int bluetoothAuthorization() = 0;
    virtual BatteryDetailsReading readDetails() = 0;
    virtual std::vector<PowerSourceDescription> powerSources() = 0;
    // The connected Bluetooth devices with a battery as a profile document
    // ({"SPBluetoothDataType": [{"device_connected": [{name: {...}}]}]}).
    virtual std::optional<QByteArray> bluetoothReport() = 0;
    virtual bool isExecutable(const QString& path) = 0;
    // A tool's standard output when it exits with 0 in time and is UTF-8.
    virtual std::optional<QString> output(const QString& executable, const QStringList& arguments) = 0;
};

} // namespace tarvio
