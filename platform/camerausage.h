#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace tarvio {

struct CameraDevice {
    QString node; // e.g. "/dev/video0"
    QString name; // outside text
    bool operator==(const CameraDevice&) const = default;
};

// Which cameras some process (ours included) holds open.
class CameraUsage {
public:
    virtual ~CameraUsage() = default;
    // `changed` runs on the main thread whenever the set in use changes.
    virtual void start(std::function<void()> changed) = 0;
    virtual void stop() = 0;
    virtual std::vector<CameraDevice> devicesInUse() const = 0;
    bool isInUse() const { return !devicesInUse().empty(); }
};

} // namespace tarvio
