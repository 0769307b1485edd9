#pragma once

#include <QPointF>
#include <cstdint>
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

    // Modifier flags: Shift 0x20000, Control 0x40000, Option (Alt) 0x80000,
    // Command (Super) 0x100000.
    virtual std::uint32_t modifiers() const = 0;
    // Key events while set: a press of a key that is no modifier (which key
    // is never told) or a change of the modifiers. Empty stops listening.
    virtual void setOnKeys(std::function<void(bool keyDown, std::uint32_t modifiers)> fn) = 0;
};

} // namespace tarvio
