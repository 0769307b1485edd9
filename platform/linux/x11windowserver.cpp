#include "platform/linux/x11windowserver.h"

#include "platform/linux/x11usertime.h"

#include <QCoreApplication>
#include <xcb/shape.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <string>

namespace tarvio {

namespace {

std::vector<xcb_rectangle_t> toXcb(const std::vector<QRect>& rects)
{
    std::vector<xcb_rectangle_t> out;
    out.reserve(rects.size());
    for (const QRect& r : rects) {
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        out.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                       static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())});
    }
    return out;
}

} // namespace

X11WindowServer::X11WindowServer(xcb_connection_t* connection, xcb_window_t root, int screenNumber)
    : m_c(connection)
    , m_root(root)
    , m_atoms(connection, {"_NET_WM_STATE", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY",
                           "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_DESKTOP",
                           "_NET_ACTIVE_WINDOW", "WM_WINDOW_ROLE", "STRING", "UTF8_STRING", "_GTK_THEME_VARIANT",
                           "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "WM_PROTOCOLS", "WM_TAKE_FOCUS",
                           ("_NET_WM_CM_S" + std::to_string(screenNumber)).c_str()})
{
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(m_c, &xcb_shape_id);
    m_hasShape = shape && shape->present;
    m_cmAtomName = "_NET_WM_CM_S" + std::to_string(screenNumber);
    // A compositor takes or drops its selection: XFixes tells, so nobody
    // has to ask the server each time they look.
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(m_c, &xcb_xfixes_id);
    const xcb_atom_t cm = m_atoms[m_cmAtomName];
    if (xfixes && xfixes->present && cm != XCB_ATOM_NONE) {
        free(xcb_xfixes_query_version_reply(m_c, xcb_xfixes_query_version(m_c, 5, 0), nullptr));
        const xcb_void_cookie_t selected = xcb_xfixes_select_selection_input_checked(
            m_c, m_root, cm,
            XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        if (xcb_generic_error_t* error = xcb_request_check(m_c, selected)) {
            free(error);
        } else {
            m_xfixesEvent = xfixes->first_event;
            // Asked once, after the selection is watched: no change falls between.
            xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, cm), nullptr);
            m_compositor = reply && reply->owner != XCB_NONE;
            free(reply);
        }
    }
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

X11WindowServer::~X11WindowServer()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void X11WindowServer::sendState(xcb_window_t window, xcb_atom_t first, xcb_atom_t second, bool add)
{
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = m_atoms["_NET_WM_STATE"];
    ev.data.data32[0] = add ? 1 : 0; // add or remove
    ev.data.data32[1] = first;
    ev.data.data32[2] = second;
    ev.data.data32[3] = 1; // from an application
    xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
}

void X11WindowServer::setInTaskbar(std::uintptr_t window, bool inTaskbar)
{
    // A shown window changes state by asking the window manager.
    sendState(static_cast<xcb_window_t>(window), m_atoms["_NET_WM_STATE_SKIP_TASKBAR"], XCB_NONE, !inTaskbar);
    xcb_flush(m_c);
}

void X11WindowServer::setDecoratedLook(std::uintptr_t window, const DecoratedWindowLook& look)
{
    const auto w = static_cast<xcb_window_t>(window);
    const auto setString = [&](const char* name, const char* type, const QByteArray& value) {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, m_atoms[name], m_atoms[type], 8,
                            static_cast<std::uint32_t>(value.size()), value.constData());
    };
    if (!look.role.isEmpty())
        setString("WM_WINDOW_ROLE", "STRING", look.role);
    if (look.darkTitleBar)
        setString("_GTK_THEME_VARIANT", "UTF8_STRING", QByteArrayLiteral("dark"));
    else
        xcb_delete_property(m_c, w, m_atoms["_GTK_THEME_VARIANT"]);
    // Read by the window manager when the window is mapped; Qt keeps states
    // it does not manage itself.
    const xcb_atom_t skip = m_atoms["_NET_WM_STATE_SKIP_TASKBAR"];
    if (look.inTaskbar)
        xcb_delete_property(m_c, w, m_atoms["_NET_WM_STATE"]);
    else
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, m_atoms["_NET_WM_STATE"], XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(m_c);
}

void X11WindowServer::configureOverlay(std::uintptr_t window)
{
    const auto w = static_cast<xcb_window_t>(window);
    sendState(w, m_atoms["_NET_WM_STATE_ABOVE"], m_atoms["_NET_WM_STATE_STICKY"]);
    sendState(w, m_atoms["_NET_WM_STATE_SKIP_TASKBAR"], m_atoms["_NET_WM_STATE_SKIP_PAGER"]);
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = m_atoms["_NET_WM_DESKTOP"];
    ev.data.data32[0] = 0xFFFFFFFF; // all desktops
    ev.data.data32[1] = 1;
    xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(m_c);
}

void X11WindowServer::clearUndrawn(std::uintptr_t window)
{
    // Pixel 0 is black on an opaque visual and transparent on an ARGB one.
    const std::uint32_t pixel = 0;
    xcb_change_window_attributes(m_c, static_cast<xcb_window_t>(window), XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(m_c);
}

void X11WindowServer::keepUndrawn(std::uintptr_t window)
{
    // Without a compositor the server exposes the whole visible shape at
    // each change of it; with no background nothing there is painted over.
    const std::uint32_t none = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(m_c, static_cast<xcb_window_t>(window), XCB_CW_BACK_PIXMAP, &none);
    xcb_flush(m_c);
}

void X11WindowServer::setInputRegion(std::uintptr_t window, const std::vector<QRect>& region)
{
    if (!m_hasShape)
        return;
    const auto rects = toXcb(region);
    xcb_shape_rectangles(m_c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(window), 0, 0, static_cast<std::uint32_t>(rects.size()),
                         rects.data());
    xcb_flush(m_c);
}

void X11WindowServer::setVisibleRegion(std::uintptr_t window, const std::vector<QRect>& region)
{
    if (!m_hasShape)
        return;
    const auto w = static_cast<xcb_window_t>(window);
    const auto rects = toXcb(region);
    if (rects.empty())
        xcb_shape_mask(m_c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, w, 0, 0, XCB_NONE);
    else
        xcb_shape_rectangles(m_c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, w, 0, 0,
                             static_cast<std::uint32_t>(rects.size()), rects.data());
    xcb_flush(m_c);
}

bool X11WindowServer::compositorActive() const
{
    if (m_xfixesEvent)
        return m_compositor;
    const xcb_atom_t atom = m_atoms[m_cmAtomName];
    if (atom == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, atom), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    free(reply);
    return owned;
}

bool X11WindowServer::notifyCompositorChanges(std::function<void()> changed)
{
    if (!m_xfixesEvent)
        return false;
    m_compositorChanged.push_back(std::move(changed));
    return true;
}

void X11WindowServer::setLevel(std::uintptr_t window, int level)
{
    const auto w = static_cast<xcb_window_t>(window);
    sendState(w, m_atoms["_NET_WM_STATE_ABOVE"], XCB_ATOM_NONE);
    if (level >= 1000) {
        const std::uint32_t mode = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_c, w, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    }
    xcb_flush(m_c);
}

void X11WindowServer::requestActivation(xcb_window_t window, std::uint32_t time, xcb_window_t current)
{
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = m_atoms["_NET_ACTIVE_WINDOW"];
    ev.data.data32[0] = 1; // from an application
    ev.data.data32[1] = time;
    ev.data.data32[2] = current;
    xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
}

void X11WindowServer::activate(std::uintptr_t window)
{
    const auto w = static_cast<xcb_window_t>(window);
    requestActivation(w, lastX11UserTime(), activeWindow());
    xcb_flush(m_c);
}

xcb_window_t X11WindowServer::activeWindow() const
{
    xcb_window_t out = XCB_NONE;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_c, xcb_get_property(m_c, 0, m_root, m_atoms["_NET_ACTIVE_WINDOW"], XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        out = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
    free(reply);
    return out;
}

xcb_window_t X11WindowServer::inputFocus() const
{
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
    const xcb_window_t out = reply ? reply->focus : XCB_NONE;
    free(reply);
    return out;
}

bool X11WindowServer::managerHandlesActivation() const
{
    // A window manager that names _NET_ACTIVE_WINDOW among what it supports.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_c, xcb_get_property(m_c, 0, m_root, m_atoms["_NET_SUPPORTED"], XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool found = false;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int n = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < n && !found; ++i)
            found = atoms[i] == m_atoms["_NET_ACTIVE_WINDOW"];
    }
    free(reply);
    return found;
}

void X11WindowServer::setAcceptsFocus(std::uintptr_t window, bool accepts)
{
    const auto w = static_cast<xcb_window_t>(window);
    if (accepts)
        m_acceptsFocus.insert(w);
    else
        m_acceptsFocus.erase(w);
    // WM_HINTS: flags, input, initial state, icon pixmap, icon window, icon
    // x, icon y, icon mask, window group. Only the input field changes.
    std::uint32_t hints[9] = {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_c, xcb_get_property(m_c, 0, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr);
    if (reply && reply->format == 32) {
        const int n = std::min(9, xcb_get_property_value_length(reply) / 4);
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        std::copy(values, values + n, hints);
    }
    free(reply);
    constexpr std::uint32_t inputHint = 1;
    hints[0] |= inputHint;
    hints[1] = accepts ? 1 : 0;
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
    xcb_flush(m_c);
}

void X11WindowServer::takeFocus(std::uintptr_t window)
{
    const auto w = static_cast<xcb_window_t>(window);
    const xcb_window_t before = activeWindow();
    if (before != w)
        m_focusBefore[w] = before;
    const std::uint32_t time = lastX11UserTime();
    if (managerHandlesActivation()) {
        requestActivation(w, time, before);
    } else {
        // No window manager to ask: take it directly.
        xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_PARENT, w, time ? time : XCB_CURRENT_TIME);
    }
    xcb_flush(m_c);
}

void X11WindowServer::releaseFocus(std::uintptr_t window)
{
    const auto w = static_cast<xcb_window_t>(window);
    const auto it = m_focusBefore.find(w);
    const xcb_window_t before = it == m_focusBefore.end() ? XCB_NONE : it->second;
    if (it != m_focusBefore.end())
        m_focusBefore.erase(it);
    // Only while the keyboard is still ours; the user may have moved on.
    if (inputFocus() != w && activeWindow() != w)
        return;
    if (before != XCB_NONE && managerHandlesActivation()) {
        requestActivation(before, lastX11UserTime(), w);
    } else {
        xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
    }
    xcb_flush(m_c);
}

bool X11WindowServer::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    auto* ev = static_cast<xcb_generic_event_t*>(message);
    if (m_xfixesEvent && (ev->response_type & 0x7f) == m_xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY) {
        // Qt watches the same selection and needs the event too: never eaten.
        auto* notify = reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(ev);
        const bool owned = notify->owner != XCB_NONE;
        if (notify->selection == m_atoms[m_cmAtomName] && owned != m_compositor) {
            m_compositor = owned;
            for (const auto& changed : std::vector(m_compositorChanged))
                changed();
        }
        return false;
    }
    if (m_acceptsFocus.empty() || (ev->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    auto* cm = reinterpret_cast<xcb_client_message_event_t*>(ev);
    if (cm->format != 32 || cm->type != m_atoms["WM_PROTOCOLS"] || cm->data.data32[0] != m_atoms["WM_TAKE_FOCUS"]
        || !m_acceptsFocus.count(cm->window))
        return false;
    // The window manager offers the keyboard: take it with its timestamp.
    xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_PARENT, cm->window, cm->data.data32[1]);
    xcb_flush(m_c);
    return false;
}

} // namespace tarvio
