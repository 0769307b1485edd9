#pragma once

#include "platform/camerausage.h"

namespace tarvio {

class FakeCameraUsage final : public CameraUsage {
public:
    void start(std::function<void()> changed) override
    {
        ++m_starts;
        m_changed = std::move(changed);
    }
    void stop() override
    {
        ++m_stops;
        m_changed = nullptr;
    }
    std::vector<CameraDevice> devicesInUse() const override { return m_inUse; }

    // A process opens or closes a camera; reported only while started and
    // only when the set changes, like the real monitor.
    void setInUse(std::vector<CameraDevice> devices)
    {
        if (devices == m_inUse)
            return;
        m_inUse = std::move(devices);
        if (m_changed)
            m_changed();
    }
    bool started() const { return bool(m_changed); }
    int startCount() const { return m_starts; }
    int stopCount() const { return m_stops; }

private:
    std::vector<CameraDevice> m_inUse;
    std::function<void()> m_changed;
    int m_starts = 0, m_stops = 0;
};

} // namespace tarvio
