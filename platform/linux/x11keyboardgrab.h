#pragma once

#include "platform/keyboardgrab.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

typedef struct _XCBKeySymbols xcb_key_symbols_t;

namespace tarvio {

// An active grab of the core keyboard on the root window (XGrabKeyboard):
// the server sends every key event to us alone, media keys included.
class X11KeyboardGrab final : public KeyboardGrab, private QAbstractNativeEventFilter {
public:
    X11KeyboardGrab(xcb_connection_t* connection, xcb_window_t root);
    ~X11KeyboardGrab() override;
    bool grab(std::function<void(bool escape)> onKeyPress) override;
    void release() override;

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

    xcb_connection_t* m_c;
    xcb_window_t m_root;
    xcb_key_symbols_t* m_symbols = nullptr;
    bool m_held = false;
    std::function<void(bool)> m_onKeyPress;
    QObject m_context;
};

} // namespace tarvio
