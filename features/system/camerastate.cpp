#include "features/system/camerastate.h"

#include "model/tarviosettings.h"
#include "platform/camerausage.h"

namespace tarvio {

CameraState::CameraState(Clock& clock, IslandContext& island, Host host, QObject* parent)
    : QObject(parent), m_clock(clock), m_island(island), m_host(std::move(host))
{
}

CameraState::~CameraState() { *m_alive = false; }

void CameraState::start()
{
    CameraUsage* camera = usage();
    if (!camera)
        return;
    std::weak_ptr<bool> alive = m_alive;
    camera->start([alive, this] {
        if (!alive.lock() || !usage())
            return;
        const bool inUse = usage()->isInUse();
        // Reports are handled after the work in progress, as a task.
        m_clock.after(0, [alive, this, inUse] {
            if (alive.lock())
                usageChanged(inUse);
        });
    });
    m_inUse = camera->isInUse();
    const auto devices = camera->devicesInUse();
    m_deviceName = devices.empty() ? QString() : devices.front().name;
    Q_EMIT cameraChanged();
}

void CameraState::usageChanged(bool inUse)
{
    const bool previous = m_inUse;
    m_inUse = inUse;
    QString name;
    if (inUse && usage()) {
        const auto devices = usage()->devicesInUse();
        if (!devices.empty())
            name = devices.front().name;
    }
    m_deviceName = name;
    if (previous != inUse)
        Q_EMIT cameraChanged();
    const bool mirror = m_host.mirrorVisible && m_host.mirrorVisible();
    if (inUse && !previous && m_island.settings().cameraAlerts && !mirror && m_host.showAlert)
        m_host.showAlert();
}

} // namespace tarvio
