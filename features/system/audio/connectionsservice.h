#pragma once

#include "model/islandcontext.h"
#include "platform/clock.h"
#include "platform/outputdevices.h"

#include <QObject>
#include <functional>
#include <memory>

namespace tarvio {

namespace connections {
// The banners for the outputs that came and went between two readings,
// compared by id: the new ones in the current order, then the gone ones.
std::vector<IslandBanner> banners(const std::vector<OutputDevice>& previous, const std::vector<OutputDevice>& current);
} // namespace connections

// Watches the audio outputs every 5 s while "Connection alerts" is on and
// raises a banner for each one connected or removed. Main thread.
class ConnectionsService : public QObject {
    Q_OBJECT
public:
    struct Host {
        std::function<bool()> screenIsLocked;
        // Keeps the accessory discovery in step with the switches.
        std::function<void(bool batteryAlerts)> setDeviceDiscoveryEnabled;
    };

    static constexpr double pollInterval = 5;
    // The poll of a backend that tells of changes.
    static constexpr double toldPollInterval = 60;

    ConnectionsService(Clock& clock, IslandContext& island, OutputDevices* devices, Host host, QObject* parent = nullptr);
    ~ConnectionsService() override;

    const std::vector<OutputDevice>& outputs() const { return m_outputs; }
    std::uint32_t defaultOutput() const { return m_defaultId; }
    bool polling() const { return m_timer.isActive(); }
    void sync();
    void stop();
    // One reading; a reading still out makes this one wait for it.
    void refresh();
    // Makes `id` the default output; a refresh follows when it is taken.
    void select(std::uint32_t id);

Q_SIGNALS:
    void outputsChanged();

private:
    void apply(std::optional<OutputDeviceList> list, bool sameRun);

    Clock& m_clock;
    IslandContext& m_island;
    OutputDevices* m_devices;
    Host m_host;
    std::vector<OutputDevice> m_outputs;
    std::uint32_t m_defaultId = 0;
    ClockTask m_timer;
    bool m_initialized = false;
    bool m_reading = false;
    bool m_again = false;
    std::uint64_t m_run = 0; // a stop begins a new run
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
