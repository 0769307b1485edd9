#include "platform/linux/x11mediakeys.h"

#include "platform/linux/mackeymap.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>

#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <cstdlib>

Q_LOGGING_CATEGORY(lcMediaKeys, "MediaKeys")

namespace tarvio {

namespace {
constexpr std::uint8_t mediaKeyBadAccess = 10;
} // namespace

std::uint32_t X11MediaKeys::keysym(int code)
{
    switch (code) {
    case volumeUp: return 0x1008FF13;      // XF86AudioRaiseVolume
    case volumeDown: return 0x1008FF11;    // XF86AudioLowerVolume
    case brightnessUp: return 0x1008FF02;  // XF86MonBrightnessUp
    case brightnessDown: return 0x1008FF03; // XF86MonBrightnessDown
    case mute: return 0x1008FF12;          // XF86AudioMute
    }
    return 0;
}

X11MediaKeys::X11MediaKeys(xcb_connection_t* connection, xcb_window_t root)
    : m_c(connection), m_root(root), m_symbols(connection ? xcb_key_symbols_alloc(connection) : nullptr)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

X11MediaKeys::~X11MediaKeys()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (!m_c)
        return;
    for (const auto& [code, keycodes] : std::map(m_held))
        ungrab(code);
    xcb_flush(m_c);
    xcb_key_symbols_free(m_symbols);
}

bool X11MediaKeys::grab(int code)
{
    const std::uint32_t sym = keysym(code);
    if (!sym || !m_symbols)
        return false;
    // The keymap may have changed since the last try.
    xcb_key_symbols_free(m_symbols);
    m_symbols = xcb_key_symbols_alloc(m_c);
    std::vector<xcb_keycode_t> keycodes;
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_symbols, sym);
    for (xcb_keycode_t* k = codes; k && *k != XCB_NO_SYMBOL; ++k)
        if (std::find(keycodes.begin(), keycodes.end(), *k) == keycodes.end())
            keycodes.push_back(*k);
    free(codes);
    if (keycodes.empty())
        return false;
    std::vector<xcb_void_cookie_t> cookies;
    for (xcb_keycode_t k : keycodes)
        for (std::uint16_t mods : MacKeyMap::lockVariants(0))
            cookies.push_back(xcb_grab_key_checked(m_c, 0, m_root, mods, k, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool refused = false;
    for (auto cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(m_c, cookie)) {
            if (error->error_code != mediaKeyBadAccess)
                qCInfo(lcMediaKeys) << "grab refused with X error" << error->error_code;
            free(error);
            refused = true;
        }
    }
    m_held[code] = keycodes;
    if (refused) {
        // Nothing half-held: the variants we got go back.
        ungrab(code);
        xcb_flush(m_c);
        return false;
    }
    return true;
}

void X11MediaKeys::ungrab(int code)
{
    const auto it = m_held.find(code);
    if (it == m_held.end())
        return;
    for (xcb_keycode_t k : it->second)
        for (std::uint16_t mods : MacKeyMap::lockVariants(0))
            xcb_ungrab_key(m_c, k, m_root, mods);
    m_held.erase(it);
}

std::set<int> X11MediaKeys::take(const std::set<int>& codes)
{
    std::set<int> held;
    if (!m_c)
        return held;
    for (const auto& [code, keycodes] : std::map(m_held))
        if (!codes.contains(code))
            ungrab(code);
    for (int code : codes) {
        if (m_held.contains(code) || grab(code))
            held.insert(code);
    }
    xcb_flush(m_c);
    return held;
}

bool X11MediaKeys::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    auto* ev = static_cast<xcb_generic_event_t*>(message);
    const std::uint8_t kind = ev->response_type & 0x7f;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
        return false;
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(ev);
    if (key->event != m_root)
        return false;
    for (const auto& [code, keycodes] : m_held) {
        if (std::find(keycodes.begin(), keycodes.end(), key->detail) == keycodes.end())
            continue;
        const int pressedCode = code;
        const bool pressed = kind == XCB_KEY_PRESS;
        // Handled after the event, never inside it.
        QMetaObject::invokeMethod(
            &m_context, [this, pressedCode, pressed] {
                if (m_handler)
                    m_handler(pressedCode, pressed);
            },
            Qt::QueuedConnection);
        return true;
    }
    return false;
}

} // namespace tarvio
