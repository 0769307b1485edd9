#pragma once

#include <QPointF>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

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

    // Listeners beside the one set of handlers above, for as long as the
    // returned token is kept; each gets every pointer event while the
    // monitor runs. Main thread.
    struct PointerListener {
        std::function<void()> moved;
        std::function<void(Button)> pressed;
        std::function<void(Button)> released;
    };
    using ListenerToken = std::shared_ptr<void>;
    [[nodiscard]] ListenerToken addPointerListener(PointerListener listener)
    {
        const int id = m_nextListener++;
        (*m_listeners)[id] = std::move(listener);
        std::weak_ptr<Listeners> list = m_listeners;
        return ListenerToken(new int(id), [list](void* p) {
            auto* id = static_cast<int*>(p);
            if (auto l = list.lock())
                l->erase(*id);
            delete id;
        });
    }

protected:
    // Backends call these beside the single handlers.
    void notifyMoved() { each([](const PointerListener& l) { if (l.moved) l.moved(); }); }
    void notifyPressed(Button b) { each([b](const PointerListener& l) { if (l.pressed) l.pressed(b); }); }
    void notifyReleased(Button b) { each([b](const PointerListener& l) { if (l.released) l.released(b); }); }

private:
    using Listeners = std::map<int, PointerListener>;
    template <class Fn>
    void each(Fn fn)
    {
        // A copy: a listener may add or drop listeners.
        const Listeners now = *m_listeners;
        for (const auto& [id, l] : now)
            if (m_listeners->count(id))
                fn(l);
    }
    std::shared_ptr<Listeners> m_listeners = std::make_shared<Listeners>();
    int m_nextListener = 1;
};

} // namespace tarvio
