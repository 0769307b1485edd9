#include "platform/linux/x11activation.h"

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

namespace tarvio::x11activation {

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::char_traits<char>::length(name)), name), nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

using Reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

Reply property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type, std::uint32_t length)
{
    return Reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, length), nullptr), &std::free);
}

// A request to the window manager about `window`, as a pager sends it.
void sendToManager(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, xcb_atom_t type,
                   std::initializer_list<std::uint32_t> data)
{
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = type;
    std::size_t i = 0;
    for (const std::uint32_t d : data)
        ev.data.data32[i++] = d;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
}

} // namespace

xcb_window_t activeWindow(xcb_connection_t* c, xcb_window_t root)
{
    if (!c)
        return 0;
    const Reply r = property(c, root, atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 1);
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
        return 0;
    return *static_cast<xcb_window_t*>(xcb_get_property_value(r.get()));
}

void activate(xcb_connection_t* c, xcb_window_t root, xcb_window_t window)
{
    if (!c || !window)
        return;
    sendToManager(c, root, window, atom(c, "_NET_ACTIVE_WINDOW"), {2 /* a pager */, XCB_CURRENT_TIME});
    xcb_flush(c);
}

void makeSticky(xcb_connection_t* c, xcb_window_t root, xcb_window_t window)
{
    if (!c || !window)
        return;
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t sticky = atom(c, "_NET_WM_STATE_STICKY");
    sendToManager(c, root, window, state, {1 /* add */, sticky, 0, 2 /* a pager */});
    // Before mapping, the window manager reads the property itself.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32, 1, &sticky);
    xcb_flush(c);
}

xcb_window_t windowOfProcess(xcb_connection_t* c, xcb_window_t root, std::int64_t pid)
{
    if (!c || pid <= 0)
        return 0;
    const Reply list = property(c, root, atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 4096);
    if (!list || list->format != 32)
        return 0;
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    const int n = xcb_get_property_value_length(list.get()) / 4;
    for (int i = 0; i < n; ++i) {
        const Reply p = property(c, windows[i], pidAtom, XCB_ATOM_CARDINAL, 1);
        if (p && p->format == 32 && xcb_get_property_value_length(p.get()) >= 4
            && *static_cast<const std::uint32_t*>(xcb_get_property_value(p.get())) == std::uint32_t(pid))
            return windows[i];
    }
    return 0;
}

} // namespace tarvio::x11activation
