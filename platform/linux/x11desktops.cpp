#include "platform/linux/x11desktops.h"

#include "platform/linux/asyncreply.h"
#include "platform/linux/xcbclient.h"

namespace tarvio {

namespace {
std::optional<uint32_t> cardinal(xcb_generic_reply_t* r)
{
    auto* p = reinterpret_cast<xcb_get_property_reply_t*>(r);
    if (!p || p->type != XCB_ATOM_CARDINAL || p->format != 32 || xcb_get_property_value_length(p) < 4)
        return std::nullopt;
    return *static_cast<uint32_t*>(xcb_get_property_value(p));
}
} // namespace

X11Desktops::X11Desktops(Clock& clock) : m_clock(clock), m_x(XcbClient::connectIfX11())
{
    if (!m_x)
        return;
    m_count = m_x->atom("_NET_NUMBER_OF_DESKTOPS");
    m_current = m_x->atom("_NET_CURRENT_DESKTOP");
    // Event masks are per client: this does not disturb Qt's own selection.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_x->connection(), m_x->root(), XCB_CW_EVENT_MASK, &mask);
    m_x->addEventHandler([this](xcb_generic_event_t* ev) {
        if ((ev->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return;
        auto* e = reinterpret_cast<xcb_property_notify_event_t*>(ev);
        if (e->window == m_x->root() && (e->atom == m_count || e->atom == m_current) && m_onChange)
            m_onChange();
    });
    m_x->flush();
}

X11Desktops::~X11Desktops() = default;

void X11Desktops::requestDesktop(int index)
{
    if (!m_x || index < 0)
        return;
    // The window manager switches on this message to the root window.
    xcb_client_message_event_t e = {};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = m_x->root();
    e.type = m_current;
    e.data.data32[0] = std::uint32_t(index);
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_x->connection(), 0, m_x->root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    m_x->flush();
}

void X11Desktops::read(std::function<void(std::optional<DesktopState>)> done)
{
    auto reply = OnceReply<DesktopState>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    if (!m_x)
        return reply->finish(std::nullopt);
    xcb_connection_t* c = m_x->connection();
    auto count = std::make_shared<std::optional<uint32_t>>();
    auto countCookie = xcb_get_property(c, 0, m_x->root(), m_count, XCB_ATOM_CARDINAL, 0, 1);
    auto currentCookie = xcb_get_property(c, 0, m_x->root(), m_current, XCB_ATOM_CARDINAL, 0, 1);
    m_x->onReply(countCookie.sequence, [count](xcb_generic_reply_t* r) { *count = cardinal(r); });
    // Replies come in request order, so the count is in when this arrives.
    m_x->onReply(currentCookie.sequence, [count, reply](xcb_generic_reply_t* r) {
        const auto current = cardinal(r);
        if (!*count || !current || **count == 0 || **count > 1024)
            return reply->finish(std::nullopt);
        reply->finish(DesktopState{int(**count), int(std::min(*current, **count - 1))});
    });
    m_x->flush();
}

} // namespace tarvio
