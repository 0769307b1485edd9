#include "platform/linux/xcbclient.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdlib>
#include <vector>
#include <xcb/xcbext.h>

namespace tarvio {

std::unique_ptr<XcbClient> XcbClient::connectIfX11()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    int screen = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screen);
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return nullptr;
    }
    return std::unique_ptr<XcbClient>(new XcbClient(c, screen));
}

XcbClient::XcbClient(xcb_connection_t* c, int screen) : m_c(c)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen && it.rem; ++i)
        xcb_screen_next(&it);
    if (it.rem)
        m_root = it.data->root;
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { drain(); });
}

XcbClient::~XcbClient()
{
    delete m_notifier;
    xcb_disconnect(m_c);
}

xcb_atom_t XcbClient::atom(const std::string& name)
{
    if (auto it = m_atoms.find(name); it != m_atoms.end())
        return it->second;
    auto cookie = xcb_intern_atom(m_c, 0, uint16_t(name.size()), name.c_str());
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(m_c, cookie, nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    if (a != XCB_ATOM_NONE)
        m_atoms[name] = a;
    return a;
}

void XcbClient::onReply(unsigned sequence, std::function<void(xcb_generic_reply_t*)> handler)
{
    m_replies[sequence] = std::move(handler);
}

int XcbClient::addEventHandler(EventHandler handler)
{
    m_events[m_nextHandler] = std::move(handler);
    return m_nextHandler++;
}

void XcbClient::removeEventHandler(int id)
{
    m_events.erase(id);
}

void XcbClient::flush()
{
    xcb_flush(m_c);
    // xcb may have read replies into its buffer while writing; the socket
    // would then not wake us, so look once more from the event loop.
    if (!m_drainQueued) {
        m_drainQueued = true;
        QMetaObject::invokeMethod(this, [this] { drain(); }, Qt::QueuedConnection);
    }
}

void XcbClient::drain()
{
    m_drainQueued = false;
    if (xcb_connection_has_error(m_c)) {
        m_notifier->setEnabled(false);
        auto pending = std::move(m_replies);
        m_replies.clear();
        for (auto& [seq, h] : pending)
            h(nullptr);
        return;
    }
    // Events and replies until neither moves: polling for a reply reads the
    // socket too, and what it reads then would not wake the notifier.
    for (bool moved = true; moved;) {
        moved = false;
        while (xcb_generic_event_t* ev = xcb_poll_for_event(m_c)) {
            moved = true;
            if ((ev->response_type & 0x7f) != 0) {
                // Copy: a handler may add or remove handlers.
                std::vector<EventHandler> handlers;
                for (auto& [id, h] : m_events)
                    handlers.push_back(h);
                for (auto& h : handlers)
                    h(ev);
            }
            std::free(ev);
        }
        // Oldest first, and stop at the first one not yet in: replies come in
        // request order, and a caller may count on the earlier ones having run.
        while (!m_replies.empty()) {
            auto it = m_replies.begin();
            void* reply = nullptr;
            xcb_generic_error_t* error = nullptr;
            if (!xcb_poll_for_reply(m_c, it->first, &reply, &error))
                break;
            moved = true;
            auto handler = std::move(it->second);
            m_replies.erase(it);
            std::free(error);
            handler(static_cast<xcb_generic_reply_t*>(reply));
            std::free(reply);
        }
    }
}

} // namespace tarvio
