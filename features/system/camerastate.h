#pragma once

#include "model/islandcontext.h"
#include "platform/clock.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace tarvio {

class CameraUsage;

// Whether a camera is in use and which one; a camera that starts shows the
// camera alert once, unless the camera mirror is on screen.
class CameraState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool cameraInUse READ cameraInUse NOTIFY cameraChanged)
    Q_PROPERTY(QString cameraDeviceName READ cameraDeviceName NOTIFY cameraChanged)

public:
    struct Host {
        std::function<CameraUsage*()> usage;
        std::function<bool()> mirrorVisible;
        std::function<void()> showAlert;
    };

    CameraState(Clock& clock, IslandContext& island, Host host, QObject* parent = nullptr);
    ~CameraState() override;

    bool cameraInUse() const { return m_inUse; }
    QString cameraDeviceName() const { return m_deviceName; }
    // Reads the first state and watches for changes.
    void start();
    void usageChanged(bool inUse);

Q_SIGNALS:
    void cameraChanged();

private:
    CameraUsage* usage() const { return m_host.usage ? m_host.usage() : nullptr; }

    Clock& m_clock;
    IslandContext& m_island;
    Host m_host;
    bool m_inUse = false;
    QString m_deviceName;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
