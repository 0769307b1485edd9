#include "platform/linux/x11windowmanager.h"

#include "platform/linux/asyncreply.h"
#include "platform/linux/xcbclient.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace tarvio {

namespace ewmh {

std::vector<std::uint32_t> items32(const Property& p, std::size_t limit)
{
    std::vector<std::uint32_t> out;
    if (p.format != 32)
        return out;
    const std::size_t n = std::min<std::size_t>(std::size_t(p.bytes.size()) / 4, limit);
    out.resize(n);
    if (n)
        std::memcpy(out.data(), p.bytes.constData(), n * 4);
    return out;
}

WindowFacts decode(const WindowProperties& in, const Atoms& a)
{
    WindowFacts f;
    if (in.pid.type == a.cardinal)
        if (const auto v = items32(in.pid, 1); !v.empty())
            f.pid = v[0];
    if (in.type.type == a.atom) {
        // The first type the client lists that we know decides; a list of
        // only unknown types (menus, docks, toolbars...) is not arranged.
        const auto types = items32(in.type);
        if (!types.empty())
            f.arrangeableType = std::any_of(types.begin(), types.end(), [&](std::uint32_t t) {
                return t != 0 && (t == a.typeNormal || t == a.typeDialog);
            });
    }
    if (in.state.type == a.atom) {
        for (std::uint32_t s : items32(in.state)) {
            if (s == 0)
                continue;
            f.fullscreen |= s == a.stateFullscreen;
            f.hidden |= s == a.stateHidden;
            f.maximizedVertically |= s == a.stateMaxVert;
            f.maximizedHorizontally |= s == a.stateMaxHorz;
        }
    }
    if (in.allowedActions.type == a.atom) {
        const auto actions = items32(in.allowedActions);
        const auto has = [&](std::uint32_t x) { return x != 0 && std::find(actions.begin(), actions.end(), x) != actions.end(); };
        f.movable = has(a.actionMove);
        f.resizable = has(a.actionResize);
    }
    if (in.frameExtents.type == a.cardinal) {
        const auto e = items32(in.frameExtents, 4);
        // Decorations wider than a screen are nonsense: keep none.
        if (e.size() == 4 && std::all_of(e.begin(), e.end(), [](std::uint32_t v) { return v <= 4096; })) {
            f.left = e[0];
            f.right = e[1];
            f.top = e[2];
            f.bottom = e[3];
        }
    }
    return f;
}

} // namespace ewmh

namespace {

ewmh::Property property(xcb_generic_reply_t* r)
{
    auto* p = reinterpret_cast<xcb_get_property_reply_t*>(r);
    if (!p || p->type == XCB_NONE)
        return {};
    return {p->type, p->format,
            QByteArray(static_cast<const char*>(xcb_get_property_value(p)), xcb_get_property_value_length(p))};
}

constexpr std::uint32_t kStateRemove = 0, kStateAdd = 1;
constexpr double kReadBackSeconds = 0.2;
// A loaded window manager can take longer than the first read-back; only a
// frame still off after this long is a refusal.
constexpr double kLastReadBackSeconds = 1.2;

bool near(const QRectF& a, const QRectF& b)
{
    return std::abs(a.x() - b.x()) <= 4 && std::abs(a.y() - b.y()) <= 4 && std::abs(a.width() - b.width()) <= 4 &&
           std::abs(a.height() - b.height()) <= 4;
}

} // namespace

struct X11WindowManager::Read {
    bool gone = false;
    std::int32_t clientX = 0, clientY = 0;
    std::uint32_t width = 0, height = 0;
    ewmh::WindowProperties properties;
};

X11WindowManager::X11WindowManager(Clock& clock, std::uint32_t ownPid, double pixelRatio)
    : m_clock(clock), m_ownPid(ownPid), m_ratio(pixelRatio > 0 ? pixelRatio : 1), m_x(XcbClient::connectIfX11())
{
    if (!m_x)
        return;
    XcbClient& x = *m_x;
    m_pidAtom = x.atom("_NET_WM_PID");
    m_typeAtom = x.atom("_NET_WM_WINDOW_TYPE");
    m_stateAtom = x.atom("_NET_WM_STATE");
    m_actionsAtom = x.atom("_NET_WM_ALLOWED_ACTIONS");
    m_extentsAtom = x.atom("_NET_FRAME_EXTENTS");
    m_activeAtom = x.atom("_NET_ACTIVE_WINDOW");
    m_moveResizeAtom = x.atom("_NET_MOVERESIZE_WINDOW");
    m_atoms.typeNormal = x.atom("_NET_WM_WINDOW_TYPE_NORMAL");
    m_atoms.typeDialog = x.atom("_NET_WM_WINDOW_TYPE_DIALOG");
    m_atoms.stateFullscreen = x.atom("_NET_WM_STATE_FULLSCREEN");
    m_atoms.stateHidden = x.atom("_NET_WM_STATE_HIDDEN");
    m_atoms.stateMaxVert = x.atom("_NET_WM_STATE_MAXIMIZED_VERT");
    m_atoms.stateMaxHorz = x.atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    m_atoms.actionMove = x.atom("_NET_WM_ACTION_MOVE");
    m_atoms.actionResize = x.atom("_NET_WM_ACTION_RESIZE");
    // Whether the window manager takes _NET_MOVERESIZE_WINDOW; asked once.
    xcb_connection_t* c = x.connection();
    auto cookie = xcb_get_property(c, 0, x.root(), x.atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024);
    QPointer<QObject> owner(&m_owner);
    x.onReply(cookie.sequence, [this, owner](xcb_generic_reply_t* r) {
        if (!owner)
            return;
        const auto atoms = ewmh::items32(property(r), 1024);
        m_moveResizeSupported = std::find(atoms.begin(), atoms.end(), m_moveResizeAtom) != atoms.end();
    });
    x.flush();
}

X11WindowManager::~X11WindowManager() = default;

void X11WindowManager::read(std::uint32_t window,
                            std::function<void(std::optional<ManagedWindow>, ewmh::WindowFacts)> done)
{
    if (!m_x || window == 0)
        return done(std::nullopt, {});
    XcbClient* x = m_x.get();
    xcb_connection_t* c = x->connection();
    auto state = std::make_shared<Read>();
    auto geometry = xcb_get_geometry(c, window);
    auto position = xcb_translate_coordinates(c, window, x->root(), 0, 0);
    const auto get = [&](std::uint32_t atom, std::uint32_t type, std::uint32_t length) {
        return xcb_get_property(c, 0, window, atom, type, 0, length).sequence;
    };
    const unsigned pid = get(m_pidAtom, XCB_ATOM_CARDINAL, 1);
    const unsigned type = get(m_typeAtom, XCB_ATOM_ATOM, 16);
    const unsigned wmState = get(m_stateAtom, XCB_ATOM_ATOM, 32);
    const unsigned actions = get(m_actionsAtom, XCB_ATOM_ATOM, 64);
    const unsigned extents = get(m_extentsAtom, XCB_ATOM_CARDINAL, 4);
    x->onReply(geometry.sequence, [state](xcb_generic_reply_t* r) {
        auto* g = reinterpret_cast<xcb_get_geometry_reply_t*>(r);
        if (!g)
            state->gone = true;
        else {
            state->width = g->width;
            state->height = g->height;
        }
    });
    x->onReply(position.sequence, [state](xcb_generic_reply_t* r) {
        auto* t = reinterpret_cast<xcb_translate_coordinates_reply_t*>(r);
        if (!t)
            state->gone = true;
        else {
            state->clientX = t->dst_x;
            state->clientY = t->dst_y;
        }
    });
    x->onReply(pid, [state](xcb_generic_reply_t* r) { state->properties.pid = property(r); });
    x->onReply(type, [state](xcb_generic_reply_t* r) { state->properties.type = property(r); });
    x->onReply(wmState, [state](xcb_generic_reply_t* r) { state->properties.state = property(r); });
    x->onReply(actions, [state](xcb_generic_reply_t* r) { state->properties.allowedActions = property(r); });
    // Replies come in request order: this one is the last.
    QPointer<QObject> owner(&m_owner);
    x->onReply(extents, [this, owner, state, window, done = std::move(done)](xcb_generic_reply_t* r) {
        if (!owner)
            return;
        state->properties.frameExtents = property(r);
        if (state->gone || state->width == 0 || state->height == 0)
            return done(std::nullopt, {});
        const ewmh::WindowFacts f = ewmh::decode(state->properties, m_atoms);
        ManagedWindow w;
        w.id = window;
        w.frame = QRectF((state->clientX - double(f.left)) / m_ratio, (state->clientY - double(f.top)) / m_ratio,
                         (state->width + double(f.left) + f.right) / m_ratio,
                         (state->height + double(f.top) + f.bottom) / m_ratio);
        w.maximizedVertically = f.maximizedVertically;
        w.maximizedHorizontally = f.maximizedHorizontally;
        done(w, f);
    });
    x->flush();
}

void X11WindowManager::check(std::uint32_t window, std::function<void(std::optional<ManagedWindow>)> done)
{
    read(window, [this, done = std::move(done)](std::optional<ManagedWindow> w, ewmh::WindowFacts f) {
        if (!w || (f.pid && *f.pid == m_ownPid) || !f.arrangeableType || f.fullscreen || f.hidden || !f.movable ||
            !f.resizable)
            return done(std::nullopt);
        done(w);
    });
}

void X11WindowManager::activeWindow(std::function<void(std::optional<ManagedWindow>)> done)
{
    auto reply = OnceReply<ManagedWindow>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    if (!m_x)
        return reply->finish(std::nullopt);
    auto cookie = xcb_get_property(m_x->connection(), 0, m_x->root(), m_activeAtom, XCB_ATOM_WINDOW, 0, 1);
    QPointer<QObject> owner(&m_owner);
    m_x->onReply(cookie.sequence, [this, owner, reply](xcb_generic_reply_t* r) {
        if (!owner)
            return;
        const auto v = ewmh::items32(property(r), 1);
        if (v.empty() || v[0] == 0)
            return reply->finish(std::nullopt);
        check(v[0], [reply](std::optional<ManagedWindow> w) { reply->finish(w); });
    });
    m_x->flush();
}

void X11WindowManager::windowAt(QPointF point, std::function<void(std::optional<ManagedWindow>)> done)
{
    auto reply = OnceReply<ManagedWindow>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    if (!m_x)
        return reply->finish(std::nullopt);
    xcb_connection_t* c = m_x->connection();
    auto cookie = xcb_get_property(c, 0, m_x->root(), m_x->atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 1024);
    QPointer<QObject> owner(&m_owner);
    m_x->onReply(cookie.sequence, [this, owner, reply, point, c](xcb_generic_reply_t* r) {
        if (!owner)
            return;
        const auto clients = ewmh::items32(property(r), 1024);
        if (clients.empty())
            return reply->finish(std::nullopt);
        // Bottom to top: the last viewable client containing the point is
        // the one the user sees there.
        struct Candidate {
            bool viewable = false;
            std::optional<ManagedWindow> window;
        };
        auto found = std::make_shared<std::vector<Candidate>>(clients.size());
        auto left = std::make_shared<std::size_t>(clients.size() * 2);
        auto finishIfDone = [found, left, reply, point] {
            if (--*left != 0)
                return;
            for (auto it = found->rbegin(); it != found->rend(); ++it)
                if (it->viewable && it->window && it->window->frame.contains(point))
                    return reply->finish(it->window);
            reply->finish(std::nullopt);
        };
        for (std::size_t i = 0; i < clients.size(); ++i) {
            auto attributes = xcb_get_window_attributes(c, clients[i]);
            m_x->onReply(attributes.sequence, [found, i, finishIfDone](xcb_generic_reply_t* r) {
                auto* a = reinterpret_cast<xcb_get_window_attributes_reply_t*>(r);
                (*found)[i].viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
                finishIfDone();
            });
            check(clients[i], [found, i, finishIfDone](std::optional<ManagedWindow> w) {
                (*found)[i].window = w;
                finishIfDone();
            });
        }
        m_x->flush();
    });
    m_x->flush();
}

void X11WindowManager::frame(std::uint32_t window, std::function<void(std::optional<QRectF>)> done)
{
    auto reply = OnceReply<QRectF>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    read(window, [reply](std::optional<ManagedWindow> w, ewmh::WindowFacts) {
        reply->finish(w ? std::optional<QRectF>(w->frame) : std::nullopt);
    });
}

void X11WindowManager::sendState(std::uint32_t window, std::uint32_t action, std::uint32_t first,
                                 std::uint32_t second)
{
    xcb_client_message_event_t e = {};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = m_stateAtom;
    e.data.data32[0] = action;
    e.data.data32[1] = first;
    e.data.data32[2] = second;
    e.data.data32[3] = 2; // from a pager: the user's request
    xcb_send_event(m_x->connection(), 0, m_x->root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
}

void X11WindowManager::moveResize(std::uint32_t window, const QRectF& frame, const ewmh::WindowFacts& f)
{
    // The window manager places the frame; the size asked for is the client's.
    const auto px = [this](double v) { return std::int32_t(std::lround(v * m_ratio)); };
    const std::int32_t x = px(frame.x()), y = px(frame.y());
    const std::int32_t w = std::max(1, px(frame.width()) - std::int32_t(f.left + f.right));
    const std::int32_t h = std::max(1, px(frame.height()) - std::int32_t(f.top + f.bottom));
    xcb_connection_t* c = m_x->connection();
    if (m_moveResizeSupported) {
        xcb_client_message_event_t e = {};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = window;
        e.type = m_moveResizeAtom;
        // North-west gravity, x y width height given, from a pager.
        e.data.data32[0] = XCB_GRAVITY_NORTH_WEST | (0xFu << 8) | (2u << 12);
        e.data.data32[1] = std::uint32_t(x);
        e.data.data32[2] = std::uint32_t(y);
        e.data.data32[3] = std::uint32_t(w);
        e.data.data32[4] = std::uint32_t(h);
        xcb_send_event(c, 0, m_x->root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        return;
    }
    const std::uint32_t values[] = {std::uint32_t(x + std::int32_t(f.left)), std::uint32_t(y + std::int32_t(f.top)),
                                    std::uint32_t(w), std::uint32_t(h)};
    xcb_configure_window(c, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
}

void X11WindowManager::setFrame(std::uint32_t window, const QRectF& frame,
                                std::function<void(std::optional<QRectF>)> done)
{
    auto reply = OnceReply<QRectF>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    read(window, [this, reply, window, frame](std::optional<ManagedWindow> w, ewmh::WindowFacts f) {
        if (!w)
            return reply->finish(std::nullopt);
        XcbClient* x = m_x.get();
        // Our own event mask on that window: the window manager's
        // ConfigureNotify tells when the move is done.
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(x->connection(), window, XCB_CW_EVENT_MASK, &mask);
        if (f.maximizedVertically || f.maximizedHorizontally)
            sendState(window, kStateRemove, m_atoms.stateMaxVert, m_atoms.stateMaxHorz);
        moveResize(window, frame, f);
        auto handler = std::make_shared<int>(0);
        auto timer = std::make_shared<Clock::TimerId>(0);
        auto finish = [this, reply, handler, timer, window](std::optional<QRectF> result) {
            if (!reply->pending())
                return;
            if (*handler)
                m_x->removeEventHandler(*handler);
            *handler = 0;
            if (*timer)
                m_clock.cancel(*timer);
            *timer = 0;
            const std::uint32_t none = 0;
            xcb_change_window_attributes(m_x->connection(), window, XCB_CW_EVENT_MASK, &none);
            m_x->flush();
            reply->finish(result);
        };
        QPointer<QObject> owner(&m_owner);
        *handler = x->addEventHandler([this, owner, window, frame, finish](xcb_generic_event_t* ev) {
            if (!owner || (ev->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY)
                return;
            if (reinterpret_cast<xcb_configure_notify_event_t*>(ev)->window != window)
                return;
            this->frame(window, [frame, finish](std::optional<QRectF> now) {
                if (!now || near(*now, frame))
                    finish(now);
            });
        });
        *timer = m_clock.after(kReadBackSeconds, [this, owner, reply, window, frame, timer, finish] {
            *timer = 0;
            if (!owner)
                return;
            this->frame(window, [this, owner, reply, window, frame, timer, finish](std::optional<QRectF> now) {
                if (!reply->pending())
                    return;
                if (!now || near(*now, frame) || !owner)
                    return finish(now);
                *timer = m_clock.after(kLastReadBackSeconds - kReadBackSeconds, [this, owner, window, timer, finish] {
                    *timer = 0;
                    if (owner)
                        this->frame(window, finish);
                });
            });
        });
        x->flush();
    });
}

void X11WindowManager::restore(const ManagedWindow& window)
{
    read(window.id, [this, window](std::optional<ManagedWindow> now, ewmh::WindowFacts f) {
        if (!now)
            return;
        moveResize(window.id, window.frame, f);
        if (window.maximizedVertically || window.maximizedHorizontally)
            sendState(window.id, kStateAdd, window.maximizedVertically ? m_atoms.stateMaxVert : 0,
                      window.maximizedHorizontally ? m_atoms.stateMaxHorz : 0);
        m_x->flush();
    });
}

} // namespace tarvio
