#include "platform/linux/x11activeapplication.h"

#include "platform/linux/asyncreply.h"
#include "platform/linux/desktopentries.h"
#include "platform/linux/xcbclient.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>

namespace tarvio {

namespace {
QByteArray value(xcb_generic_reply_t* r)
{
    auto* p = reinterpret_cast<xcb_get_property_reply_t*>(r);
    if (!p || p->type == XCB_NONE)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(p)), xcb_get_property_value_length(p));
}
} // namespace

X11ActiveApplication::X11ActiveApplication(Clock& clock, QStringList applicationDirs)
    : m_clock(clock), m_dirs(std::move(applicationDirs)), m_x(XcbClient::connectIfX11()),
      m_cache(std::make_shared<std::map<QStringList, std::pair<QString, QString>>>())
{
    if (m_dirs.isEmpty())
        m_dirs = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

X11ActiveApplication::~X11ActiveApplication()
{
    if (m_x && m_handler)
        m_x->removeEventHandler(m_handler);
}

ActiveApplication::Watch X11ActiveApplication::watchChanges(std::function<void(std::optional<ApplicationInfo>)> changed)
{
    auto watch = std::make_shared<std::function<void(std::optional<ApplicationInfo>)>>(std::move(changed));
    m_watches.push_back(watch);
    if (m_x && !m_handler) {
        XcbClient* x = m_x.get();
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(x->connection(), x->root(), XCB_CW_EVENT_MASK, &mask);
        const xcb_atom_t active = x->atom("_NET_ACTIVE_WINDOW");
        m_handler = x->addEventHandler([this, active, root = x->root()](xcb_generic_event_t* ev) {
            if ((ev->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                return;
            auto* e = reinterpret_cast<xcb_property_notify_event_t*>(ev);
            if (e->window != root || e->atom != active)
                return;
            current([this](std::optional<ApplicationInfo> app) {
                std::erase_if(m_watches, [](const auto& w) { return w.expired(); });
                const auto watches = m_watches;
                for (const auto& weak : watches)
                    if (auto w = weak.lock(); w && *w)
                        (*w)(app);
            });
        });
        x->flush();
    }
    return watch;
}

void X11ActiveApplication::activate(const ApplicationInfo& app)
{
    if (!m_x || !app.window)
        return;
    XcbClient* x = m_x.get();
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = app.window;
    ev.type = x->atom("_NET_ACTIVE_WINDOW");
    ev.data.data32[0] = 2; // source: a pager
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x->connection(), 0, x->root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    x->flush();
}

bool X11ActiveApplication::isRunning(const ApplicationInfo& app) const
{
    if (app.pid <= 0)
        return true; // the window did not say; nothing tells it ended
    return ::kill(pid_t(app.pid), 0) == 0 || errno == EPERM;
}

void X11ActiveApplication::current(std::function<void(std::optional<ApplicationInfo>)> done)
{
    auto reply = OnceReply<ApplicationInfo>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    if (!m_x)
        return reply->finish(std::nullopt);
    XcbClient* x = m_x.get();
    auto active = xcb_get_property(x->connection(), 0, x->root(), x->atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1);
    QPointer<QObject> alive(&m_owner);
    x->onReply(active.sequence, [this, alive, reply](xcb_generic_reply_t* r) {
        const QByteArray w = value(r);
        if (!alive || w.size() < 4 || *reinterpret_cast<const uint32_t*>(w.constData()) == 0)
            return reply->finish(std::nullopt);
        describe(*reinterpret_cast<const uint32_t*>(w.constData()),
                 [reply](std::optional<ApplicationInfo> info) { reply->finish(std::move(info)); });
    });
    x->flush();
}

void X11ActiveApplication::clipboardOwner(std::function<void(std::optional<ApplicationInfo>)> done)
{
    auto reply = OnceReply<ApplicationInfo>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    if (!m_x)
        return reply->finish(std::nullopt);
    XcbClient* x = m_x.get();
    xcb_connection_t* c = x->connection();
    auto owner = xcb_get_selection_owner(c, x->atom("CLIPBOARD"));
    auto clients = xcb_get_property(c, 0, x->root(), x->atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096);
    auto ownerWindow = std::make_shared<xcb_window_t>(0);
    x->onReply(owner.sequence, [ownerWindow](xcb_generic_reply_t* r) {
        if (r)
            *ownerWindow = reinterpret_cast<xcb_get_selection_owner_reply_t*>(r)->owner;
    });
    // Every client's ids share the bits outside the server's resource mask.
    const uint32_t clientBits = ~xcb_get_setup(c)->resource_id_mask;
    QPointer<QObject> alive(&m_owner);
    x->onReply(clients.sequence, [this, alive, reply, ownerWindow, clientBits](xcb_generic_reply_t* r) {
        if (!alive || !*ownerWindow)
            return reply->finish(std::nullopt);
        const QByteArray list = value(r);
        for (qsizetype i = 0; i + 4 <= list.size(); i += 4) {
            const uint32_t w = *reinterpret_cast<const uint32_t*>(list.constData() + i);
            if ((w & clientBits) != (*ownerWindow & clientBits))
                continue;
            return describe(w, [reply](std::optional<ApplicationInfo> info) {
                if (info && info->pid == QCoreApplication::applicationPid())
                    info.reset();
                reply->finish(std::move(info));
            });
        }
        reply->finish(std::nullopt); // a client without windows, such as a command-line copier
    });
    x->flush();
}

void X11ActiveApplication::describe(uint32_t window, Reply reply)
{
    XcbClient* x = m_x.get();
    xcb_connection_t* c = x->connection();
    QObject* owner = &m_owner;
    Clock* clock = &m_clock;
    const QStringList dirs = m_dirs;
    auto cache = m_cache;
    auto pid = xcb_get_property(c, 0, window, x->atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1);
    auto appId = xcb_get_property(c, 0, window, x->atom("_GTK_APPLICATION_ID"), XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    auto type = xcb_get_property(c, 0, window, x->atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 0, 32);
    auto state = xcb_get_property(c, 0, window, x->atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32);
    // Asked last: its reply ends the read, after the others came.
    auto wmClass = xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    auto info = std::make_shared<ApplicationInfo>();
    info->window = window;
    const xcb_atom_t normal = x->atom("_NET_WM_WINDOW_TYPE_NORMAL");
    const xcb_atom_t skip = x->atom("_NET_WM_STATE_SKIP_TASKBAR");
    const auto atoms = [](const QByteArray& v) {
        QList<xcb_atom_t> out;
        for (qsizetype i = 0; i + 4 <= v.size(); i += 4)
            out << *reinterpret_cast<const uint32_t*>(v.constData() + i);
        return out;
    };
    x->onReply(type.sequence, [info, normal, atoms](xcb_generic_reply_t* r) {
        const auto types = atoms(value(r));
        if (!types.isEmpty() && types.first() != normal)
            info->regular = false;
    });
    x->onReply(state.sequence, [info, skip, atoms](xcb_generic_reply_t* r) {
        if (atoms(value(r)).contains(skip))
            info->regular = false;
    });
    auto candidates = std::make_shared<QStringList>();
    x->onReply(pid.sequence, [info](xcb_generic_reply_t* r) {
        const QByteArray v = value(r);
        if (v.size() >= 4)
            info->pid = *reinterpret_cast<const uint32_t*>(v.constData());
    });
    x->onReply(appId.sequence, [candidates](xcb_generic_reply_t* r) {
        const QString id = QString::fromUtf8(value(r));
        if (!id.isEmpty())
            candidates->append(id);
    });
    x->onReply(wmClass.sequence, [=](xcb_generic_reply_t* r) {
        // WM_CLASS is "instance\0class\0"; the class names the application.
        const QList<QByteArray> parts = value(r).split('\0');
        const QString instance = parts.value(0).isEmpty() ? QString() : QString::fromLatin1(parts.value(0));
        const QString cls = parts.value(1).isEmpty() ? QString() : QString::fromLatin1(parts.value(1));
        candidates->append(cls);
        candidates->append(instance);
        const QString fallbackName = cls.isEmpty() ? instance : cls;
        if (auto it = cache->find(*candidates); it != cache->end()) {
            info->desktopId = it->second.first;
            info->name = it->second.second.isEmpty() ? fallbackName : it->second.second;
            return reply(*info);
        }
        const QStringList names = *candidates;
        runOffMain<DesktopEntryMatch>(
            owner, *clock, kBackendDeadline, [names, dirs] { return findDesktopEntry(names, dirs); },
            [=](std::optional<DesktopEntryMatch> m) {
                if (cache->size() >= 256) // window names are outside input: keep it bounded
                    cache->clear();
                (*cache)[names] = m ? std::make_pair(m->id, m->name) : std::make_pair(QString(), QString());
                info->desktopId = m ? m->id : QString();
                info->name = m ? m->name : fallbackName;
                reply(*info);
            });
    });
    x->flush();
}

} // namespace tarvio
