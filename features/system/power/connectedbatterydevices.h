#pragma once

#include "features/system/power/batterydetails.h"
#include "model/islandcontext.h"

#include <QObject>
#include <functional>

namespace tarvio {

class Defaults;

namespace batterycache {
inline constexpr auto key = "tarvio.battery.connectedDevices";
// Seconds since 1 January 2001 UTC.
double referenceSeconds(const QDateTime& t);
QDateTime fromReferenceSeconds(double seconds);
struct Cache {
    QDateTime date;
    std::vector<BatteryAccessory> devices;
};
QByteArray encode(const Cache& cache);
// Nothing unless "date" and "devices" are there and every row reads.
std::optional<Cache> decode(QByteArrayView bytes);
} // namespace batterycache

// Accessory levels, scanned off the main thread at most once every 120 s
// (8 s after start, then on the timer or when the panel shows), kept
// across launches, with the new-earphones and full-charge banners.
// Main thread.
class ConnectedBatteryDevices : public QObject {
    Q_OBJECT
public:
    struct Host {
        std::function<bool()> screenIsLocked;
        // Scan rows; the real one runs the tools.
        std::function<std::vector<BatteryAccessory>(AccessoryBatteries&)> scan;
    };

    static constexpr double refreshInterval = 120;
    static constexpr double startupScanDelay = 8;

    ConnectedBatteryDevices(Clock& clock, Defaults& defaults, IslandContext& island, AccessoryBatteries* source,
                            OffMain offMain, Host host, QObject* parent = nullptr);
    ~ConnectedBatteryDevices() override;

    const std::vector<BatteryAccessory>& devices() const { return m_devices; }
    bool refreshing() const { return m_refreshing; }
    bool started() const { return m_timer.isActive(); }
    void start();
    void stop();
    void refresh();
    // Runs while `batteryAlerts` or either connection switch is on.
    void setDeviceDiscoveryEnabled(bool batteryAlerts);

Q_SIGNALS:
    void devicesChanged();

private:
    void complete(std::uint64_t generation, std::vector<BatteryAccessory> rows);
    void newDeviceAlert(const std::vector<BatteryAccessory>& rows);
    void fullChargeAlerts(const std::vector<BatteryAccessory>& rows);

    Clock& m_clock;
    Defaults& m_defaults;
    IslandContext& m_island;
    AccessoryBatteries* m_source;
    OffMain m_offMain;
    Host m_host;
    std::vector<BatteryAccessory> m_devices;
    bool m_refreshing = false;
    QDateTime m_lastRefresh;
    ClockTask m_timer;
    ClockTask m_startup;
    std::uint64_t m_generation = 1;
    bool m_hasScanned = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
