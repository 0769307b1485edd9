#include "platform/linux/x11windowserver.h"

#include <xcb/shape.h>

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
                           "_NET_ACTIVE_WINDOW", "WM_WINDOW_ROLE", "STRING", "UTF8_STRING",
                           "_GTK_THEME_VARIANT", ("_NET_WM_CM_S" + std::to_string(screenNumber)).c_str()})
{
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(m_c, &xcb_shape_id);
    m_hasShape = shape && shape->present;
    m_cmAtomName = "_NET_WM_CM_S" + std::to_string(screenNumber);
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
    const xcb_atom_t atom = m_atoms[m_cmAtomName];
    if (atom == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, atom), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    free(reply);
    return owned;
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

void X11WindowServer::activate(std::uintptr_t window)
{
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = static_cast<xcb_window_t>(window);
    ev.type = m_atoms["_NET_ACTIVE_WINDOW"];
    ev.data.data32[0] = 1; // from an application
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(m_c);
}

} // namespace tarvio
