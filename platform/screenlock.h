#pragma once

#include <functional>
#include <optional>

namespace tarvio {

class ScreenLock {
public:
    virtual ~ScreenLock() = default;
    // nullopt: the state is not known.
    virtual void readLocked(std::function<void(std::optional<bool>)> done) = 0;
    // Called on the main thread with the new state when the session reports one.
    virtual void setChangeHandler(std::function<void(bool locked)> handler) = 0;
    // What logind tells the session before it happens: that the screen is
    // to be locked, that the machine goes to sleep, that it woke.
    enum class Notice { lockRequested, sleeping, woke };
    // Called on the main thread; a backend without such notices never calls it.
    virtual void setNoticeHandler(std::function<void(Notice)> handler) {}
    // ok only on a good reply from a service that locks.
    virtual void lock(std::function<void(bool ok)> done) = 0;
    // True while a read now and then would find nothing new: every change
    // reaches the change handler, or there is nobody to ask. `reread` is
    // called on the main thread when that stops (a service came or went).
    virtual bool keepsCurrent() const { return false; }
    virtual void setRereadHandler(std::function<void()> reread) { (void)reread; }
};

} // namespace tarvio
