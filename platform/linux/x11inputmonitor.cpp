#include "platform/linux/x11inputmonitor.h"

#include "platform/linux/xinputselect.h"
#include "platform/linux/x11usertime.h"

#include <QCoreApplication>
#include <QCursor>

#include <xcb/xinput.h>
// xkb.h names a member "explicit".
#define explicit xcb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>
#include <cstdlib>

namespace tarvio {

namespace {

// The core modifier bits as the modifier taps name them.
std::uint32_t tapFlags(std::uint32_t mods)
{
    std::uint32_t f = 0;
    if (mods & XCB_MOD_MASK_SHIFT)
        f |= 0x20000;
    if (mods & XCB_MOD_MASK_CONTROL)
        f |= 0x40000;
    if (mods & XCB_MOD_MASK_1)
        f |= 0x80000;
    if (mods & XCB_MOD_MASK_4)
        f |= 0x100000;
    return f;
}

} // namespace

X11InputMonitor::X11InputMonitor(xcb_connection_t* connection, xcb_window_t root)
    : m_c(connection)
    , m_root(root)
{
    const xcb_query_extension_reply_t* xi = xcb_get_extension_data(m_c, &xcb_input_id);
    if (xi && xi->present) {
        // Raw events need 2.0; delivery during other clients' grabs needs 2.1.
        xcb_input_xi_query_version_reply_t* v
            = xcb_input_xi_query_version_reply(m_c, xcb_input_xi_query_version(m_c, 2, 2), nullptr);
        if (v && (v->major_version > 2 || (v->major_version == 2 && v->minor_version >= 1)))
            m_xiOpcode = xi->major_opcode;
        free(v);
    }
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(m_c, &xcb_xkb_id);
    if (xkb && xkb->present) {
        m_xkbFirstEvent = xkb->first_event;
        xcb_xkb_get_state_reply_t* state
            = xcb_xkb_get_state_reply(m_c, xcb_xkb_get_state(m_c, XCB_XKB_ID_USE_CORE_KBD), nullptr);
        if (state) {
            m_capsLock = (state->lockedMods & XCB_MOD_MASK_LOCK) != 0;
            m_modifiers = tapFlags(state->mods);
        }
        free(state);
    }
}

X11InputMonitor::~X11InputMonitor() { stop(); }

void X11InputMonitor::select(bool on)
{
    m_keysSelected = on && keysWanted();
    if (!m_xiOpcode)
        return;
    selectInputEvents(m_c, m_root, XCB_INPUT_DEVICE_ALL_MASTER,
                      on ? (XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS
                            | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE
                            | (keysWanted() ? XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS : 0))
                         : 0);
}

void X11InputMonitor::readModifierKeys()
{
    m_modifierKeys.clear();
    if (!keysWanted())
        return;
    xcb_get_modifier_mapping_reply_t* map = xcb_get_modifier_mapping_reply(m_c, xcb_get_modifier_mapping(m_c), nullptr);
    if (map) {
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map);
        const int n = xcb_get_modifier_mapping_keycodes_length(map);
        for (int i = 0; i < n; ++i)
            if (codes[i])
                m_modifierKeys.push_back(codes[i]);
        free(map);
    }
}

void X11InputMonitor::setOnKeys(std::function<void(bool, std::uint32_t)> fn)
{
    m_onKeys = std::move(fn);
    readModifierKeys();
    // Key presses are selected only while someone listens.
    if (m_started)
        select(true);
}

void X11InputMonitor::listenersChanged()
{
    const bool wanted = keysWanted();
    if (wanted == m_keysSelected)
        return;
    readModifierKeys();
    if (m_started)
        select(true);
}

void X11InputMonitor::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_xkbFirstEvent) {
        // Adds state events to what the toolkit already selected.
        xcb_xkb_select_events(m_c, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_STATE_NOTIFY, 0,
                              XCB_XKB_EVENT_TYPE_STATE_NOTIFY, 0, 0, nullptr);
    }
    select(true);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

void X11InputMonitor::stop()
{
    if (!m_started)
        return;
    m_started = false;
    select(false);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

QPointF X11InputMonitor::pointer() const
{
    // Asking the server is a round trip, so an answer serves the reads of
    // one burst of events. A raw pointer event makes it stale, and so does
    // its age: a warped pointer (remote desktops, scripts) moves without raw
    // events. Without raw events every read asks.
    constexpr qint64 answerMs = 200;
    if (!m_xiOpcode || m_pointerStale || !m_pointerAge.isValid() || m_pointerAge.elapsed() > answerMs) {
        m_lastPointer = QCursor::pos();
        m_pointerStale = false;
        m_pointerAge.start();
    }
    return m_lastPointer;
}

QPointF X11InputMonitor::knownPointer() const
{
    if (m_started && m_xiOpcode && !m_pointerStale && m_pointerAge.isValid())
        return m_lastPointer;
    return pointer();
}

bool X11InputMonitor::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    auto* ev = static_cast<xcb_generic_event_t*>(message);
    const std::uint8_t kind = ev->response_type & 0x7f;
    if (kind == XCB_GE_GENERIC) {
        auto* ge = reinterpret_cast<xcb_ge_generic_event_t*>(ev);
        if (!m_xiOpcode || ge->extension != m_xiOpcode)
            return false;
        switch (ge->event_type) {
        case XCB_INPUT_RAW_MOTION:
            m_pointerStale = true;
            if (m_onMoved)
                m_onMoved();
            notifyMoved();
            return true;
        case XCB_INPUT_RAW_BUTTON_PRESS:
        case XCB_INPUT_RAW_BUTTON_RELEASE: {
            auto* raw = reinterpret_cast<xcb_input_raw_button_press_event_t*>(ev);
            m_pointerStale = true;
            // 4 to 7 are scroll steps, not clicks.
            if (raw->detail >= 4 && raw->detail <= 7)
                return true;
            if (ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS)
                noteX11UserTime(raw->time);
            const Button b = raw->detail == 1 ? Button::left : raw->detail == 3 ? Button::right : Button::other;
            const auto& fn = ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS ? m_onPressed : m_onReleased;
            if (fn)
                fn(b);
            if (ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS)
                notifyPressed(b);
            else
                notifyReleased(b);
            return true;
        }
        case XCB_INPUT_RAW_KEY_PRESS: {
            auto* raw = reinterpret_cast<xcb_input_raw_key_press_event_t*>(ev);
            // Only that a key went down; which one is never kept.
            const bool modifier = std::find(m_modifierKeys.begin(), m_modifierKeys.end(), raw->detail)
                               != m_modifierKeys.end();
            if (modifier)
                return true;
            if (m_onKeys)
                m_onKeys(true, m_modifiers);
            notifyKeyPressed();
            return true;
        }
        default:
            return false;
        }
    }
    if (m_xkbFirstEvent && kind == m_xkbFirstEvent) {
        const std::uint8_t xkbType = reinterpret_cast<const std::uint8_t*>(ev)[1];
        if (xkbType == XCB_XKB_STATE_NOTIFY) {
            auto* state = reinterpret_cast<xcb_xkb_state_notify_event_t*>(ev);
            const std::uint32_t flags = tapFlags(state->mods);
            if (flags != m_modifiers) {
                m_modifiers = flags;
                if (m_onKeys)
                    m_onKeys(false, flags);
            }
            const bool on = (state->lockedMods & XCB_MOD_MASK_LOCK) != 0;
            if (on != m_capsLock) {
                m_capsLock = on;
                if (m_onCaps)
                    m_onCaps(on);
            }
        }
    }
    return false;
}

} // namespace tarvio
