#pragma once

#include "platform/inputmonitor.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>

#include <xcb/xcb.h>

#include <vector>

namespace tarvio {

// XInput2 raw pointer and key events on the root (every client's, ours
// included, of the master devices only, so there is one source and nothing
// counts twice) and XKB lock state, read from Qt's connection through a
// native event filter: no polling. The single handlers and the listeners
// read the same events.
class X11InputMonitor final : public InputMonitor, private QAbstractNativeEventFilter {
public:
    X11InputMonitor(xcb_connection_t* connection, xcb_window_t root);
    ~X11InputMonitor() override;
    bool available() const override { return m_xiOpcode != 0; }
    void start() override;
    void stop() override;
    QPointF pointer() const override;
    QPointF knownPointer() const override;
    bool capsLockOn() const override { return m_capsLock; }
    void setOnPointerMoved(std::function<void()> fn) override { m_onMoved = std::move(fn); }
    void setOnButtonPressed(std::function<void(Button)> fn) override { m_onPressed = std::move(fn); }
    void setOnButtonReleased(std::function<void(Button)> fn) override { m_onReleased = std::move(fn); }
    void setOnCapsLock(std::function<void(bool)> fn) override { m_onCaps = std::move(fn); }
    std::uint32_t modifiers() const override { return m_modifiers; }
    void setOnKeys(std::function<void(bool, std::uint32_t)> fn) override;

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    void select(bool on);
    void listenersChanged() override;
    bool keysWanted() const { return m_onKeys || keyListeners(); }
    void readModifierKeys();

    xcb_connection_t* m_c;
    xcb_window_t m_root;
    std::uint8_t m_xiOpcode = 0;
    mutable bool m_pointerStale = true;
    mutable QPointF m_lastPointer;
    mutable QElapsedTimer m_pointerAge;
    std::uint8_t m_xkbFirstEvent = 0;
    bool m_started = false;
    bool m_keysSelected = false;
    bool m_capsLock = false;
    std::function<void()> m_onMoved;
    std::function<void(Button)> m_onPressed;
    std::function<void(Button)> m_onReleased;
    std::function<void(bool)> m_onCaps;
    std::function<void(bool, std::uint32_t)> m_onKeys;
    std::uint32_t m_modifiers = 0;
    std::vector<std::uint8_t> m_modifierKeys; // key codes of the modifier map
};

} // namespace tarvio
