#pragma once

#include <QPointF>
#include <functional>

namespace tarvio {

// Global pointer and Caps Lock, whichever window has them. Positions are
// Qt global coordinates (logical pixels).
class InputMonitor {
public:
    enum class Button { left, right, other };
    virtual ~InputMonitor() = default;
    virtual bool available() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual QPointF pointer() const = 0;
    virtual bool capsLockOn() const = 0;
    // Called on the main thread.
    virtual void setOnPointerMoved(std::function<void()> fn) = 0;
    virtual void setOnButtonPressed(std::function<void(Button)> fn) = 0;
    virtual void setOnButtonReleased(std::function<void(Button)> fn) = 0;
    virtual void setOnCapsLock(std::function<void(bool on)> fn) = 0;
};

} // namespace tarvio
