#pragma once

#include "platform/hotkeys.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <map>
#include <set>
#include <vector>

#include <xcb/xcb.h>

typedef struct _XCBKeySymbols xcb_key_symbols_t;

namespace tarvio {

// Grabs on the root window of Qt's connection. Each binding is grabbed with
// and without Caps Lock and Num Lock; a grab another client holds makes the
// whole binding "taken".
class X11HotKeys final : public HotKeys, private QAbstractNativeEventFilter {
public:
    X11HotKeys(xcb_connection_t* connection, xcb_window_t root);
    ~X11HotKeys() override;
    Result registerHotKey(std::uint32_t id, std::uint32_t keyCode, std::uint32_t modifiers) override;
    void unregisterHotKey(std::uint32_t id) override;
    void setOnPressed(std::function<void(std::uint32_t)> fn) override { m_onPressed = std::move(fn); }

private:
    struct Binding {
        std::uint32_t keyCode;
        std::uint32_t modifiers;
        std::vector<xcb_keycode_t> keycodes; // grabbed now
        std::uint16_t xModifiers = 0;
    };
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    Result grab(Binding& b);
    void ungrab(const Binding& b);
    void regrabAll();

    xcb_connection_t* m_c;
    xcb_window_t m_root;
    xcb_key_symbols_t* m_symbols = nullptr;
    std::uint8_t m_xkbFirstEvent = 0;
    std::map<std::uint32_t, Binding> m_bindings;
    std::set<xcb_keycode_t> m_down;
    std::function<void(std::uint32_t)> m_onPressed;
    QObject m_context;
};

} // namespace tarvio
