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
    virtual bool available() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual QPointF pointer() const = 0;
    // The pointer as the events last placed it: without a round trip to the
    // server while no event has moved it since. Blind to a warped pointer,
    // which sends no events.
    virtual QPointF knownPointer() const { return pointer(); }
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
    // returned token is kept; each gets every event of its kinds while the
    // monitor runs, from the one source the handlers read, so an event is
    // told once to each. Main thread.
    struct PointerListener {
        std::function<void()> moved;
        std::function<void(Button)> pressed;
        std::function<void(Button)> released;
        // A press of a key that is no modifier; which key is never told.
        // Keys are read only while some listener or handler wants them.
        std::function<void()> keyPressed;
    };
    using ListenerToken = std::shared_ptr<void>;
    [[nodiscard]] ListenerToken addPointerListener(PointerListener listener)
    {
        const int id = m_shared->nextListener++;
        m_shared->listeners[id] = std::move(listener);
        listenersChanged();
        std::weak_ptr<Shared> shared = m_shared;
        return ListenerToken(new int(id), [shared](void* p) {
            auto* id = static_cast<int*>(p);
            if (auto s = shared.lock()) {
                s->listeners.erase(*id);
                if (s->owner)
                    s->owner->listenersChanged();
            }
            delete id;
        });
    }

    virtual ~InputMonitor() { m_shared->owner = nullptr; }

protected:
    InputMonitor() { m_shared->owner = this; }
    // Backends call these beside the single handlers.
    void notifyMoved() { each([](const PointerListener& l) { if (l.moved) l.moved(); }); }
    void notifyPressed(Button b) { each([b](const PointerListener& l) { if (l.pressed) l.pressed(b); }); }
    void notifyReleased(Button b) { each([b](const PointerListener& l) { if (l.released) l.released(b); }); }
    void notifyKeyPressed() { each([](const PointerListener& l) { if (l.keyPressed) l.keyPressed(); }); }
    bool keyListeners() const
    {
        for (const auto& [id, l] : m_shared->listeners)
            if (l.keyPressed)
                return true;
        return false;
    }
    // A listener came or went (a backend may select other events).
    virtual void listenersChanged() {}

private:
    using Listeners = std::map<int, PointerListener>;
    struct Shared {
        Listeners listeners;
        int nextListener = 1;
        InputMonitor* owner = nullptr;
    };
    template <class Fn>
    void each(Fn fn)
    {
        // A copy: a listener may add or drop listeners.
        const Listeners now = m_shared->listeners;
        for (const auto& [id, l] : now)
            if (m_shared->listeners.count(id))
                fn(l);
    }
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

} // namespace tarvio
