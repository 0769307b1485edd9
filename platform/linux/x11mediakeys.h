#pragma once

#include "platform/mediakeys.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <map>
#include <vector>

#include <xcb/xcb.h>

typedef struct _XCBKeySymbols xcb_key_symbols_t;

namespace tarvio {

// Passive grabs of the XF86 audio and brightness keys on the root window,
// with and without Caps Lock and Num Lock. A key a desktop daemon already
// grabbed (BadAccess) is not held; asking again later may get it.
class X11MediaKeys final : public MediaKeys, private QAbstractNativeEventFilter {
public:
    X11MediaKeys(xcb_connection_t* connection, xcb_window_t root);
    ~X11MediaKeys() override;

    std::set<int> take(const std::set<int>& codes) override;
    void setHandler(std::function<void(int, bool)> handler) override { m_handler = std::move(handler); }

    // The keysym of a code; 0 for none.
    static std::uint32_t keysym(int code);

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    bool grab(int code);
    void ungrab(int code);

    xcb_connection_t* m_c;
    xcb_window_t m_root;
    xcb_key_symbols_t* m_symbols = nullptr;
    // The keyboard's keycodes of each held code.
    std::map<int, std::vector<xcb_keycode_t>> m_held;
    std::function<void(int, bool)> m_handler;
    QObject m_context;
};

} // namespace tarvio
