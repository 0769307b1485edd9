#include "platform/linux/x11windowlist.h"

#include "platform/linux/xcbatoms.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tarvio {

struct X11WindowList::Atoms {
    XcbAtoms a;
    explicit Atoms(xcb_connection_t* c)
        : a(c, {"_NET_CLIENT_LIST_STACKING", "_NET_ACTIVE_WINDOW", "_NET_WM_PID", "_NET_WM_STATE",
                "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_HIDDEN", "_NET_WM_WINDOW_OPACITY", "_NET_WM_WINDOW_TYPE",
                "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", "_NET_WM_WINDOW_TYPE_POPUP_MENU", "_NET_WM_WINDOW_TYPE_MENU"})
    {
    }
};

namespace {

template <typename T>
struct Reply {
    T* p = nullptr;
    ~Reply() { free(p); }
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

std::vector<std::uint32_t> cardinals(xcb_get_property_reply_t* r)
{
    if (!r || r->format != 32)
        return {};
    const int n = xcb_get_property_value_length(r) / 4;
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
    return {v, v + n};
}

} // namespace

X11WindowList::X11WindowList(const char* display)
{
    xcb_connection_t* c = xcb_connect(display, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    m_c = c;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    m_atoms = std::make_unique<Atoms>(c);
    // Before the first read, so no change after it goes unseen: the stacking
    // and active-window properties, and top-level windows (frames and
    // override-redirect menus) appearing, moving and vanishing.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
}

X11WindowList::~X11WindowList()
{
    m_alive.reset();
    if (m_mainContext) {
        // The last capture may end on a pool thread: the notifier goes on its own.
        if (QThread::currentThread() == m_mainContext->thread())
            delete m_mainContext;
        else
            m_mainContext->deleteLater();
    }
    if (m_c)
        xcb_disconnect(m_c);
}

bool X11WindowList::watchChanges(std::function<void()> changed)
{
    std::lock_guard lock(m_mutex);
    if (!m_c || xcb_connection_has_error(m_c) || m_mainContext)
        return false;
    m_changed = std::move(changed);
    m_mainContext = new QObject;
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_c), QSocketNotifier::Read, m_mainContext);
    std::weak_ptr<int> alive = m_alive;
    QObject::connect(m_notifier, &QSocketNotifier::activated, m_mainContext, [this, alive] {
        if (alive.lock())
            look();
    });
    // Whatever came before the watch began.
    postLook();
    return true;
}

void X11WindowList::postLook()
{
    QMetaObject::invokeMethod(
        m_mainContext,
        [this, alive = std::weak_ptr<int>(m_alive)] {
            if (alive.lock())
                look();
        },
        Qt::QueuedConnection);
}

void X11WindowList::look()
{
    std::unique_lock lock(m_mutex, std::try_to_lock);
    if (!lock) {
        // A capture reads the socket meanwhile: look again shortly after.
        m_notifier->setEnabled(false);
        std::weak_ptr<int> alive = m_alive;
        QTimer::singleShot(10, m_mainContext, [this, alive] {
            if (alive.lock())
                look();
        });
        return;
    }
    m_notifier->setEnabled(true);
    const bool changed = takeEvents();
    if (xcb_connection_has_error(m_c)) {
        // A lost server sends nothing more; the list stays empty.
        m_notifier->setEnabled(false);
        return;
    }
    lock.unlock();
    if (changed && m_changed)
        m_changed();
}

WindowList::Capture X11WindowList::versionedCapture()
{
    std::lock_guard lock(m_mutex);
    if (!m_c || xcb_connection_has_error(m_c))
        return {};
    takeEvents();
    if (xcb_connection_has_error(m_c))
        return {};
    if (!m_stale)
        return {m_kept, m_serverReads};
    // Cleared before the requests: whatever changes while they run arrives as
    // an event and makes the next capture read again.
    m_stale = false;
    m_kept = read();
    ++m_serverReads;
    // Replies read while the list was read may have brought events along;
    // the socket no longer shows them, so the watch is told here.
    const bool changed = takeEvents();
    if (m_mainContext && changed)
        postLook();
    return {m_kept, m_serverReads};
}

bool X11WindowList::unchangedSince(std::uint64_t version)
{
    std::unique_lock lock(m_mutex, std::try_to_lock);
    if (!lock || !m_c || version == 0 || version != m_serverReads || xcb_connection_has_error(m_c))
        return false;
    // One non-blocking read of the socket, for events since the last look.
    takeEvents();
    return !m_stale && !xcb_connection_has_error(m_c);
}

bool X11WindowList::takeEvents()
{
    bool changed = false;
    while (xcb_generic_event_t* ev = xcb_poll_for_event(m_c)) {
        changed = note(ev) || changed;
        free(ev);
    }
    return changed;
}

bool X11WindowList::note(const void* event)
{
    const auto* ev = static_cast<const xcb_generic_event_t*>(event);
    const XcbAtoms& a = m_atoms->a;
    switch (ev->response_type & 0x7f) {
    case 0: // errors of windows that vanished mid-read; their events follow
        return false;
    case XCB_PROPERTY_NOTIFY: {
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(ev);
        if (p->atom == a["_NET_WM_PID"] || p->atom == a["_NET_WM_WINDOW_TYPE"]) {
            m_fixed.erase(p->window);
            m_stale = true;
        } else if (p->atom == a["_NET_CLIENT_LIST_STACKING"] || p->atom == a["_NET_ACTIVE_WINDOW"]
                   || p->atom == a["_NET_WM_STATE"] || p->atom == a["_NET_WM_WINDOW_OPACITY"]) {
            m_stale = true;
        } else {
            // Titles, user times and the like change nothing here.
            return false;
        }
        return true;
    }
    default:
        // Create, destroy, map, unmap, configure, reparent, gravity, circulate.
        m_stale = true;
        return true;
    }
}

std::vector<ListedWindow> X11WindowList::read()
{
    const XcbAtoms& a = m_atoms->a;
    auto propertyCookie = [&](xcb_window_t w, xcb_atom_t atom, xcb_atom_t type, std::uint32_t length) {
        return xcb_get_property(m_c, 0, w, atom, type, 0, length);
    };

    Reply<xcb_get_property_reply_t> stacking{xcb_get_property_reply(
        m_c, propertyCookie(m_root, a["_NET_CLIENT_LIST_STACKING"], XCB_ATOM_WINDOW, 4096), nullptr)};
    std::vector<std::uint32_t> clients = cardinals(stacking.p);
    Reply<xcb_query_tree_reply_t> tree{xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr)};
    std::vector<xcb_window_t> topLevel;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.p);
        topLevel.assign(children, children + xcb_query_tree_children_length(tree.p));
    }

    struct Pending {
        xcb_window_t window;
        bool client;
        bool known; // process and type cached
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t origin;
        xcb_get_property_cookie_t state, opacity, pid, type;
    };
    std::vector<Pending> pending;
    // Front to back: override-redirect menus sit above every managed window.
    const auto queue = [&](xcb_window_t w, bool client) {
        const bool known = m_fixed.count(w) > 0;
        if (!known) {
            // Watch it before reading it: its own moves, state and opacity.
            const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(m_c, w, XCB_CW_EVENT_MASK, &mask);
        }
        Pending p{w, client, known, xcb_get_window_attributes(m_c, w), xcb_get_geometry(m_c, w),
                  xcb_translate_coordinates(m_c, w, m_root, 0, 0),
                  propertyCookie(w, a["_NET_WM_STATE"], XCB_ATOM_ATOM, 32),
                  propertyCookie(w, a["_NET_WM_WINDOW_OPACITY"], XCB_ATOM_CARDINAL, 1), {}, {}};
        if (!known) {
            p.pid = propertyCookie(w, a["_NET_WM_PID"], XCB_ATOM_CARDINAL, 1);
            p.type = propertyCookie(w, a["_NET_WM_WINDOW_TYPE"], XCB_ATOM_ATOM, 32);
        }
        pending.push_back(p);
    };
    // Of the other top-level windows only mapped override-redirect ones can
    // be menus; ask the rest nothing more.
    std::vector<xcb_get_window_attributes_cookie_t> topCookies;
    for (xcb_window_t w : topLevel)
        topCookies.push_back(xcb_get_window_attributes(m_c, w));
    std::vector<xcb_window_t> overlays;
    for (std::size_t i = 0; i < topLevel.size(); ++i) {
        Reply<xcb_get_window_attributes_reply_t> r{xcb_get_window_attributes_reply(m_c, topCookies[i], nullptr)};
        if (r && r->override_redirect && r->map_state == XCB_MAP_STATE_VIEWABLE)
            overlays.push_back(topLevel[i]);
    }
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
        queue(*it, false);
    for (auto it = clients.rbegin(); it != clients.rend(); ++it)
        queue(*it, true);

    const xcb_atom_t menuTypes[] = {a["_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"], a["_NET_WM_WINDOW_TYPE_POPUP_MENU"],
                                    a["_NET_WM_WINDOW_TYPE_MENU"]};
    std::vector<ListedWindow> out;
    std::map<unsigned, Fixed> seen;
    for (Pending& p : pending) {
        // Replies of vanished windows are null (BadWindow): skip them.
        Reply<xcb_get_window_attributes_reply_t> attributes{xcb_get_window_attributes_reply(m_c, p.attributes, nullptr)};
        Reply<xcb_get_geometry_reply_t> geometry{xcb_get_geometry_reply(m_c, p.geometry, nullptr)};
        Reply<xcb_translate_coordinates_reply_t> origin{xcb_translate_coordinates_reply(m_c, p.origin, nullptr)};
        Reply<xcb_get_property_reply_t> state{xcb_get_property_reply(m_c, p.state, nullptr)};
        Reply<xcb_get_property_reply_t> opacity{xcb_get_property_reply(m_c, p.opacity, nullptr)};
        Fixed fixed;
        if (p.known) {
            fixed = m_fixed[p.window];
        } else {
            Reply<xcb_get_property_reply_t> pid{xcb_get_property_reply(m_c, p.pid, nullptr)};
            Reply<xcb_get_property_reply_t> type{xcb_get_property_reply(m_c, p.type, nullptr)};
            const auto pids = cardinals(pid.p);
            fixed.pid = pids.empty() ? 0 : static_cast<std::int32_t>(pids.front());
            const auto types = cardinals(type.p);
            fixed.menu = std::any_of(types.begin(), types.end(), [&](std::uint32_t t) {
                return std::find(std::begin(menuTypes), std::end(menuTypes), t) != std::end(menuTypes);
            });
        }
        if (!attributes || !geometry || !origin)
            continue;
        seen[p.window] = fixed;
        if (attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        const bool isMenu = fixed.menu && attributes->override_redirect;
        if (!p.client && !isMenu)
            continue;
        const auto states = cardinals(state.p);
        if (std::find(states.begin(), states.end(), a["_NET_WM_STATE_HIDDEN"]) != states.end())
            continue;
        ListedWindow w;
        w.owner = fixed.pid;
        w.layer = isMenu ? 101 : 0;
        const auto alpha = cardinals(opacity.p);
        w.alpha = alpha.empty() ? 1.0 : static_cast<double>(alpha.front()) / 4294967295.0;
        w.bounds = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        w.fullscreen = std::find(states.begin(), states.end(), a["_NET_WM_STATE_FULLSCREEN"]) != states.end();
        out.push_back(w);
    }
    m_fixed = std::move(seen);
    return out;
}

} // namespace tarvio
