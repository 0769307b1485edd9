#pragma once

#include "model/islandcontext.h"
#include "model/alertsound.h"
#include "model/islandbanner.h"
#include "model/tarviosettings.h"
#include "platform/clock.h"

#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

class SpacesService;

// Short banners for system events: a camera that starts, Caps Lock, a
// switch to another Space.
class SystemAlerts {
public:
    struct Host {
        std::function<bool()> onboardingOpen;
        std::function<const std::optional<IslandBanner>&()> banner;
        std::function<int()> pendingBannerCount;
        std::function<QString()> cameraDeviceName;
        std::function<SpacesService*()> spaces;
    };

    static constexpr double spaceReadDelay = 0.35;
    static constexpr double spaceBannerSpacing = 0.5;
    static constexpr double followUpPeriod = 0.2;
    static constexpr int followUpChecks = 5;

    SystemAlerts(Clock& clock, IslandContext& island, Host host);
    ~SystemAlerts();

    void previewCameraAlert();
    void showCapsLockHUD(bool isOn);
    void showSpaceChangeAlert(bool preview);

    QString lastSpaceIdentity() const { return m_lastSpaceIdentity; }
    bool spaceAlertPending() const { return m_spaceTask.isActive(); }

private:
    void presentSpaceChangeAlert(bool preview, std::uint64_t generation);
    void followUp(int checksLeft, std::uint64_t generation);
    QString translate(const QString& english) const;

    Clock& m_clock;
    IslandContext& m_island;
    Host m_host;
    QString m_lastSpaceIdentity;
    double m_lastSpaceChangeAlert = -1e300;
    ClockTask m_spaceTask;
    std::uint64_t m_spaceGeneration = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
