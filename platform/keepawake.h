#pragma once

#include <QString>
#include <functional>

namespace tarvio {

// Keeps the display from sleeping while held.
class KeepAwake {
public:
    virtual ~KeepAwake() = default;
    // ok only when the session granted it. Asking while held answers true
    // and keeps the one hold.
    virtual void inhibit(const QString& reason, std::function<void(bool ok)> done) = 0;
    virtual void release() = 0;
    virtual bool isHeld() const = 0;
};

} // namespace tarvio
