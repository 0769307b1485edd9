#pragma once

#include "features/system/power/offmain.h"
#include "platform/accessorybatteries.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace tarvio {

// One battery shown as one row: the computer's power sources and the
// scanned phones, tablets and Bluetooth devices.
struct BatteryAccessory {
    QString id;
    QString name;
    int percent = 0; // 0…100
    QString symbol;
    bool operator==(const BatteryAccessory&) const = default;
};

nlohmann::json accessoryToJson(const BatteryAccessory& a);
// Nothing unless all four keys are there with their types.
std::optional<BatteryAccessory> accessoryFromJson(const nlohmann::json& j);

struct BatteryDetails {
    std::optional<int> cycles;
    std::optional<int> health;
    std::optional<int> temperature;
    std::optional<QString> chip;
    QString computerName;
    std::vector<BatteryAccessory> accessories;
    bool operator==(const BatteryDetails&) const = default;
};

namespace batterydetails {
// current / max as a whole percent, halves away from zero, held to 0…100;
// nothing when max is below 1.
std::optional<int> level(qint64 current, qint64 max);
// The power sources that become rows: not the computer's own battery, only
// with Bluetooth allowed (3), with a name and both capacities.
std::vector<BatteryAccessory> powerSourceRows(const std::vector<PowerSourceDescription>& sources, int authorization);
// Every "Apple " removed from the brand name.
QString chipName(QString brand);
// Blocking: the whole reading.
BatteryDetails read(AccessoryBatteries& source);
} // namespace batterydetails

// The last details reading, read off the main thread at most once every
// 30 s, when the battery panel asks. Main thread.
class BatteryDetailsStore : public QObject {
    Q_OBJECT
public:
    static constexpr double minimumInterval = 30;

    BatteryDetailsStore(Clock& clock, AccessoryBatteries* source, OffMain offMain, QObject* parent = nullptr);
    ~BatteryDetailsStore() override;

    const BatteryDetails& value() const { return m_value; }
    bool inFlight() const { return m_inFlight; }
    void refresh();

Q_SIGNALS:
    void changed();

private:
    Clock& m_clock;
    AccessoryBatteries* m_source;
    OffMain m_offMain;
    BatteryDetails m_value;
    QDateTime m_refreshedAt;
    bool m_inFlight = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
