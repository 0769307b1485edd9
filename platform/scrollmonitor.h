#pragma once

#include <QtGlobal>
#include <functional>

namespace tarvio {

// Scroll events of every pointing device, whichever window is under the
// pointer, and each device's own scrolling settings.
class ScrollMonitor {
public:
    struct Scroll {
        // Points with Qt's sign: positive y scrolls up, positive x left.
        double dx = 0;
        double dy = 0;
        bool touchpad = false;         // precise deltas
        bool naturalScrolling = false; // the device inverts its direction
    };
    virtual ~ScrollMonitor() = default;
    virtual bool available() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    // Called on the main thread.
    virtual void setOnScroll(std::function<void(const Scroll&)> fn) = 0;
    // The natural-scrolling setting of a device by its system id (what Qt's
    // QPointingDevice::systemId reports); false when unknown.
    virtual bool naturalScrolling(qint64 deviceId) const = 0;
};

} // namespace tarvio
