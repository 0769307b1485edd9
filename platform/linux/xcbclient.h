#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <xcb/xcb.h>

class QSocketNotifier;

namespace tarvio {

// Our own connection to the X server, read on the main thread without
// blocking: replies and events are handed out as they arrive. Only made
// when the GUI runs on xcb.
class XcbClient : public QObject {
public:
    static std::unique_ptr<XcbClient> connectIfX11();
    ~XcbClient() override;

    xcb_connection_t* connection() const { return m_c; }
    xcb_window_t root() const { return m_root; }
    // Interned once and kept (one blocking round trip per new name).
    xcb_atom_t atom(const std::string& name);

    // `handler` gets the reply (nullptr on an X error); the caller's
    // deadline covers a reply that never comes.
    void onReply(unsigned sequence, std::function<void(xcb_generic_reply_t*)> handler);
    using EventHandler = std::function<void(xcb_generic_event_t*)>;
    int addEventHandler(EventHandler handler);
    void removeEventHandler(int id);
    // Sends what is buffered and picks up anything already read.
    void flush();

private:
    XcbClient(xcb_connection_t* c, int screen);
    void drain();

    xcb_connection_t* m_c;
    xcb_window_t m_root = 0;
    QSocketNotifier* m_notifier = nullptr;
    std::map<unsigned, std::function<void(xcb_generic_reply_t*)>> m_replies;
    std::map<int, EventHandler> m_events;
    std::map<std::string, xcb_atom_t> m_atoms;
    int m_nextHandler = 1;
    bool m_drainQueued = false;
};

} // namespace tarvio
