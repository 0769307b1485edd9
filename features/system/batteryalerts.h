#pragma once

#include "model/islandcontext.h"
#include "model/alertsound.h"
#include "features/system/batterystatus.h"
#include "model/islandbanner.h"
#include "model/tarviosettings.h"

#include <functional>
#include <optional>

namespace tarvio {

// Decides which battery readings are events.
struct BatteryAlertPolicy {
    enum class Event { low, powerConnected, powerDisconnected, fullyCharged };

    std::optional<BatteryStatus> previous;
    bool lowAlerted = false;

    std::optional<Event> update(const BatteryStatus& status, int threshold, int fullThreshold);
    bool operator==(const BatteryAlertPolicy&) const = default;
};

// Publishes battery readings and turns their events into the glow, the
// battery sound and the battery banners.
class BatteryAlerts {
public:
    struct Host {
        std::function<void(std::optional<BatteryStatus>)> publish; // only on a change
        std::function<void()> powerSourceChanged; // keeps the brightness display out of it
        std::function<void(BatteryScreenGlowPolicy::Tone)> glow;
    };

    explicit BatteryAlerts(IslandContext& island, Host host) : m_island(island), m_host(std::move(host)) {}

    void applyBatteryStatus(const std::optional<BatteryStatus>& status);
    void previewBatteryAlert();

    const std::optional<BatteryStatus>& battery() const { return m_battery; }
    const BatteryAlertPolicy& policy() const { return m_policy; }
    bool seeded() const { return m_seeded; }

    static IslandBanner banner(BatteryAlertPolicy::Event event, int percent, const QString& language);

private:
    void setBattery(std::optional<BatteryStatus> status);

    IslandContext& m_island;
    Host m_host;
    std::optional<BatteryStatus> m_battery;
    BatteryAlertPolicy m_policy;
    bool m_seeded = false;
};

} // namespace tarvio
