#include "platform/linux/x11keyboardgrab.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>

#include <xcb/xcb_keysyms.h>

#include <cstdlib>

Q_LOGGING_CATEGORY(lcKeyboardGrab, "KeyboardGrab")

namespace tarvio {

namespace {
constexpr xcb_keysym_t escapeKeysym = 0xff1b;
}

X11KeyboardGrab::X11KeyboardGrab(xcb_connection_t* connection, xcb_window_t root)
    : m_c(connection), m_root(root), m_symbols(connection ? xcb_key_symbols_alloc(connection) : nullptr)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

X11KeyboardGrab::~X11KeyboardGrab()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    release();
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
}

bool X11KeyboardGrab::grab(std::function<void(bool)> onKeyPress)
{
    if (!m_c)
        return false;
    // Not owner events: even our own windows get no key while it is held.
    const auto cookie = xcb_grab_keyboard(m_c, 0, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                                          XCB_GRAB_MODE_ASYNC);
    xcb_generic_error_t* error = nullptr;
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(m_c, cookie, &error);
    const bool ok = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    if (!ok)
        qCInfo(lcKeyboardGrab) << "keyboard grab refused, status" << (reply ? int(reply->status) : -1);
    free(reply);
    free(error);
    if (!ok)
        return false;
    m_held = true;
    m_onKeyPress = std::move(onKeyPress);
    return true;
}

void X11KeyboardGrab::release()
{
    m_onKeyPress = {};
    if (!m_held)
        return;
    m_held = false;
    xcb_ungrab_keyboard(m_c, XCB_CURRENT_TIME);
    xcb_flush(m_c);
}

bool X11KeyboardGrab::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (!m_held || type != "xcb_generic_event_t")
        return false;
    auto* ev = static_cast<xcb_generic_event_t*>(message);
    const std::uint8_t kind = ev->response_type & 0x7f;
    if (kind == XCB_MAPPING_NOTIFY) {
        xcb_refresh_keyboard_mapping(m_symbols, reinterpret_cast<xcb_mapping_notify_event_t*>(ev));
        return false;
    }
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
        return false;
    if (kind == XCB_KEY_PRESS) {
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(ev);
        const bool escape = m_symbols && xcb_key_symbols_get_keysym(m_symbols, key->detail, 0) == escapeKeysym;
        // Handled after the event, never inside the filter: the handler may release the grab.
        QMetaObject::invokeMethod(
            &m_context,
            [this, escape] {
                // A copy: the handler may release the grab and drop its own function.
                if (auto fn = m_held ? m_onKeyPress : nullptr)
                    fn(escape);
            },
            Qt::QueuedConnection);
    }
    // Swallowed: no window of ours sees it either.
    return true;
}

} // namespace tarvio
