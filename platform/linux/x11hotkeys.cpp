#include "platform/linux/x11hotkeys.h"
#include "platform/linux/x11usertime.h"

#include "platform/linux/mackeymap.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>

#include <xcb/xcb_keysyms.h>
// xkb.h names a member "explicit".
#define explicit xcb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>
#include <cstdlib>

Q_LOGGING_CATEGORY(lcHotKeys, "HotKeys")

namespace tarvio {

namespace {
constexpr std::uint8_t badAccess = 10;
}

X11HotKeys::X11HotKeys(xcb_connection_t* connection, xcb_window_t root)
    : m_c(connection)
    , m_root(root)
    , m_symbols(xcb_key_symbols_alloc(connection))
{
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(m_c, &xcb_xkb_id);
    if (xkb && xkb->present)
        m_xkbFirstEvent = xkb->first_event;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

X11HotKeys::~X11HotKeys()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    for (const auto& [id, b] : m_bindings)
        ungrab(b);
    xcb_flush(m_c);
    xcb_key_symbols_free(m_symbols);
}

HotKeys::Result X11HotKeys::grab(Binding& b)
{
    b.keycodes.clear();
    const auto keysym = MacKeyMap::keysymForKeyCode(b.keyCode);
    if (!keysym)
        return Result::unknownKey;
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_symbols, *keysym);
    std::vector<xcb_keycode_t> keycodes;
    for (xcb_keycode_t* k = codes; k && *k != XCB_NO_SYMBOL; ++k) {
        if (std::find(keycodes.begin(), keycodes.end(), *k) == keycodes.end())
            keycodes.push_back(*k);
    }
    free(codes);
    if (keycodes.empty())
        return Result::unknownKey;
    b.xModifiers = MacKeyMap::xModifiersForCarbon(b.modifiers);

    std::vector<xcb_void_cookie_t> cookies;
    for (xcb_keycode_t k : keycodes) {
        for (std::uint16_t mods : MacKeyMap::lockVariants(b.xModifiers))
            cookies.push_back(xcb_grab_key_checked(m_c, 0, m_root, mods, k, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    bool taken = false;
    for (auto cookie : cookies) {
        // BadAccess: another client holds the combination. Any other error
        // leaves the binding just as unusable.
        if (xcb_generic_error_t* error = xcb_request_check(m_c, cookie)) {
            if (error->error_code != badAccess)
                qCInfo(lcHotKeys) << "grab refused with X error" << error->error_code;
            free(error);
            taken = true;
        }
    }
    b.keycodes = keycodes;
    if (taken) {
        // Release the variants we did get, so nothing half-works.
        ungrab(b);
        b.keycodes.clear();
        xcb_flush(m_c);
        return Result::taken;
    }
    return Result::registered;
}

void X11HotKeys::ungrab(const Binding& b)
{
    for (xcb_keycode_t k : b.keycodes) {
        for (std::uint16_t mods : MacKeyMap::lockVariants(b.xModifiers))
            xcb_ungrab_key(m_c, k, m_root, mods);
    }
}

HotKeys::Result X11HotKeys::registerHotKey(std::uint32_t id, std::uint32_t keyCode, std::uint32_t modifiers)
{
    unregisterHotKey(id);
    Binding b{keyCode, modifiers, {}, 0};
    const Result result = grab(b);
    if (result == Result::registered)
        m_bindings[id] = b;
    return result;
}

void X11HotKeys::unregisterHotKey(std::uint32_t id)
{
    const auto it = m_bindings.find(id);
    if (it == m_bindings.end())
        return;
    const Binding b = it->second;
    m_bindings.erase(it);
    // Another id may share a grab (two actions with the same keys).
    ungrab(b);
    for (auto& [otherId, other] : m_bindings) {
        if (other.xModifiers == b.xModifiers && other.keycodes == b.keycodes)
            grab(other);
    }
    xcb_flush(m_c);
}

void X11HotKeys::regrabAll()
{
    for (auto& [id, b] : m_bindings)
        ungrab(b);
    for (auto& [id, b] : m_bindings) {
        if (grab(b) != Result::registered)
            qCInfo(lcHotKeys) << "hot key" << id << "could not be grabbed again after a keymap change";
    }
    xcb_flush(m_c);
}

bool X11HotKeys::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    auto* ev = static_cast<xcb_generic_event_t*>(message);
    const std::uint8_t kind = ev->response_type & 0x7f;
    if (kind == XCB_MAPPING_NOTIFY) {
        auto* mapping = reinterpret_cast<xcb_mapping_notify_event_t*>(ev);
        xcb_refresh_keyboard_mapping(m_symbols, mapping);
        if (mapping->request != XCB_MAPPING_POINTER)
            regrabAll();
        return false;
    }
    if (m_xkbFirstEvent && kind == m_xkbFirstEvent) {
        // XKB clients get their keymap changes here instead of MappingNotify.
        const std::uint8_t xkbType = reinterpret_cast<const std::uint8_t*>(ev)[1];
        if (xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY || xkbType == XCB_XKB_MAP_NOTIFY) {
            xcb_key_symbols_free(m_symbols);
            m_symbols = xcb_key_symbols_alloc(m_c);
            regrabAll();
        }
        return false;
    }
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
        return false;
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(ev);
    if (key->event != m_root)
        return false;
    const std::uint16_t mods = MacKeyMap::significantModifiers(key->state);
    for (const auto& [id, b] : m_bindings) {
        if (b.xModifiers != mods
            || std::find(b.keycodes.begin(), b.keycodes.end(), key->detail) == b.keycodes.end())
            continue;
        if (kind == XCB_KEY_RELEASE) {
            m_down.erase(key->detail);
            return true;
        }
        // Auto-repeat sends presses without releases: one action per press.
        if (!m_down.insert(key->detail).second)
            return true;
        noteX11UserTime(key->time);
        const std::uint32_t pressed = id;
        // The action runs after the event has been handled, never inside it.
        QMetaObject::invokeMethod(
            &m_context, [this, pressed] {
                if (m_onPressed)
                    m_onPressed(pressed);
            },
            Qt::QueuedConnection);
        return true;
    }
    if (kind == XCB_KEY_RELEASE)
        m_down.erase(key->detail);
    return false;
}

} // namespace tarvio
