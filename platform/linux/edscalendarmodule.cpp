// The calendar module (tarvio-calendar.so): Evolution Data Server's client
// libraries, loaded once start-up has settled.
// GLib names members "signals": its headers come before Qt's.
#pragma push_macro("signals")
#undef signals
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <libecal/libecal.h>
#pragma GCC diagnostic pop
#pragma pop_macro("signals")

#include "platform/calendar.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimeZone>
#include <map>
#include <mutex>

Q_LOGGING_CATEGORY(lcCalendarStore, "tarvio.calendar")

namespace tarvio {

namespace {

// What EdsCalendarStore (its header tells how) loads.
class ServerCalendarStore final : public CalendarStore {
public:
    explicit ServerCalendarStore(Clock& clock);
    ~ServerCalendarStore() override;

    bool hasAccess() const override;
    void requestAccess() override;
    QList<StoreCalendar> calendars() const override;
    QList<StoreEvent> events(const QDateTime& from, const QDateTime& to, const QStringList& calendars) const override;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

// The expanded span: a day back (an event under way), eight days ahead.
constexpr qint64 spanBackSeconds = 86'400;
constexpr qint64 spanAheadSeconds = 8 * 86'400;
// Re-expanding on a timer keeps the span ahead of the clock.
constexpr double respanSeconds = 1'800;
constexpr double settleSeconds = 0.25;

QString text(const gchar* s) { return s ? QString::fromUtf8(s) : QString(); }
std::optional<QString> optionalText(const gchar* s)
{
    return s && *s ? std::optional<QString>(QString::fromUtf8(s)) : std::nullopt;
}

QDateTime moment(const ICalTime* t)
{
    if (!t)
        return {};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    i_cal_time_get_date(t, &year, &month, &day);
    if (!i_cal_time_is_date(t))
        i_cal_time_get_time(t, &hour, &minute, &second);
    if (i_cal_time_is_utc(t))
        return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
    if (ICalTimezone* zone = i_cal_time_get_timezone(t)) {
        const time_t seconds = i_cal_time_as_timet_with_zone(t, zone);
        return QDateTime::fromSecsSinceEpoch(qint64(seconds));
    }
    // A floating time is the local wall clock.
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// One occurrence, read in the expanding thread.
StoreEvent occurrence(ICalComponent* comp, ICalTime* start, ICalTime* end, const QString& calendar)
{
    StoreEvent e;
    e.identifier = text(i_cal_component_get_uid(comp));
    e.calendarID = calendar;
    e.title = optionalText(i_cal_component_get_summary(comp));
    e.start = moment(start);
    e.end = moment(end);
    e.allDay = start && i_cal_time_is_date(start);
    e.location = optionalText(i_cal_component_get_location(comp));
    e.notes = optionalText(i_cal_component_get_description(comp));
    if (ICalProperty* url = i_cal_component_get_first_property(comp, I_CAL_URL_PROPERTY)) {
        if (const gchar* u = i_cal_property_get_url(url))
            e.url = QUrl(QString::fromUtf8(u));
        g_object_unref(url);
    }
    e.attendees = i_cal_component_count_properties(comp, I_CAL_ATTENDEE_PROPERTY);
    return e;
}

struct ServerCalendarStore::Impl {
    struct Calendar {
        Impl* impl = nullptr;
        ESource* source = nullptr;
        StoreCalendar info;
        GCancellable* cancel = nullptr;
        ECalClient* client = nullptr;
        ECalClientView* view = nullptr;
        QList<StoreEvent> events;
        std::uint64_t expansion = 0;
        ClockTask settle;
    };
    // What one expansion collects in its thread and hands back.
    struct Expansion {
        std::weak_ptr<bool> alive;
        Impl* impl = nullptr;
        QString calendar;
        std::uint64_t number = 0;
        std::mutex lock;
        QList<StoreEvent> found;
    };

    Impl(ServerCalendarStore& owner, Clock& clock) : owner(owner), clock(clock) {}

    ServerCalendarStore& owner;
    Clock& clock;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    GCancellable* cancel = nullptr;
    ESourceRegistry* registry = nullptr;
    std::vector<gulong> registrySignals;
    bool connecting = false;
    // By source identifier, in the registry's order below.
    std::map<QString, std::unique_ptr<Calendar>> byId;
    QStringList order;
    ClockTask relist;
    ClockTask respan;

    void tell()
    {
        if (owner.onChange)
            owner.onChange();
    }

    void connectRegistry()
    {
        if (registry || connecting)
            return;
        connecting = true;
        if (!cancel)
            cancel = g_cancellable_new();
        e_source_registry_new(cancel, &Impl::registryReady, new std::weak_ptr<bool>(alive));
    }

    static void registryReady(GObject*, GAsyncResult* result, gpointer data)
    {
        std::unique_ptr<std::weak_ptr<bool>> guard(static_cast<std::weak_ptr<bool>*>(data));
        GError* error = nullptr;
        ESourceRegistry* registry = e_source_registry_new_finish(result, &error);
        auto alive = guard->lock();
        if (!alive) {
            if (registry)
                g_object_unref(registry);
            g_clear_error(&error);
            return;
        }
        // The alive flag lives in the Impl it guards.
        Impl* self = implOf(alive);
        self->connecting = false;
        if (!registry) {
            qCWarning(lcCalendarStore) << "no calendar service:" << (error ? error->message : "unknown");
            g_clear_error(&error);
            self->tell();
            return;
        }
        self->registry = registry;
        for (const char* signal : {"source-added", "source-removed", "source-changed", "source-enabled", "source-disabled"})
            self->registrySignals.push_back(
                g_signal_connect_swapped(registry, signal, G_CALLBACK(&Impl::sourcesChanged), self));
        self->listSources();
        self->respan.repeat(self->clock, respanSeconds, [self] {
            for (auto& [id, c] : self->byId)
                self->expand(*c);
        });
    }

    // Each live Impl is registered by its flag, so a callback can find it
    // only while the flag lives.
    static inline std::map<bool*, Impl*> s_impls;
    static Impl* implOf(const std::shared_ptr<bool>& alive) { return s_impls.at(alive.get()); }

    static void sourcesChanged(Impl* self)
    {
        self->relist.start(self->clock, settleSeconds, [self] { self->listSources(); });
    }

    void listSources()
    {
        if (!registry)
            return;
        GList* sources = e_source_registry_list_enabled(registry, E_SOURCE_EXTENSION_CALENDAR);
        QStringList now;
        for (GList* l = sources; l; l = l->next) {
            ESource* source = E_SOURCE(l->data);
            const QString id = text(e_source_get_uid(source));
            if (id.isEmpty() || now.contains(id))
                continue;
            now.append(id);
            StoreCalendar info{id, text(e_source_get_display_name(source)), std::nullopt};
            if (const gchar* parent = e_source_get_parent(source); parent && *parent) {
                if (ESource* account = e_source_registry_ref_source(registry, parent)) {
                    info.account = optionalText(e_source_get_display_name(account));
                    g_object_unref(account);
                }
            }
            auto& slot = byId[id];
            if (!slot) {
                slot = std::make_unique<Calendar>();
                slot->impl = this;
                slot->source = E_SOURCE(g_object_ref(source));
                slot->info = info;
                connectClient(*slot);
            } else {
                slot->info = info;
            }
        }
        g_list_free_full(sources, g_object_unref);
        for (auto it = byId.begin(); it != byId.end();)
            if (!now.contains(it->first)) {
                drop(*it->second);
                it = byId.erase(it);
            } else {
                ++it;
            }
        order = now;
        tell();
    }

    void drop(Calendar& c)
    {
        if (c.cancel) {
            g_cancellable_cancel(c.cancel);
            g_object_unref(c.cancel);
            c.cancel = nullptr;
        }
        if (c.view) {
            e_cal_client_view_stop(c.view, nullptr);
            g_signal_handlers_disconnect_by_data(c.view, &c);
            g_object_unref(c.view);
            c.view = nullptr;
        }
        if (c.client) {
            g_object_unref(c.client);
            c.client = nullptr;
        }
        if (c.source) {
            g_object_unref(c.source);
            c.source = nullptr;
        }
        ++c.expansion;
    }

    struct ClientRequest {
        std::weak_ptr<bool> alive;
        QString id;
    };

    void connectClient(Calendar& c)
    {
        c.cancel = g_cancellable_new();
        e_cal_client_connect(c.source, E_CAL_CLIENT_SOURCE_TYPE_EVENTS, 30, c.cancel, &Impl::clientReady,
                             new ClientRequest{alive, c.info.id});
    }

    static void clientReady(GObject*, GAsyncResult* result, gpointer data)
    {
        std::unique_ptr<ClientRequest> request(static_cast<ClientRequest*>(data));
        GError* error = nullptr;
        EClient* client = e_cal_client_connect_finish(result, &error);
        auto alive = request->alive.lock();
        Impl* self = alive ? implOf(alive) : nullptr;
        const auto it = self ? self->byId.find(request->id) : decltype(self->byId)::iterator();
        if (!self || it == self->byId.end()) {
            if (client)
                g_object_unref(client);
            g_clear_error(&error);
            return;
        }
        if (!client) {
            qCWarning(lcCalendarStore) << "calendar not opened:" << request->id << (error ? error->message : "");
            g_clear_error(&error);
            return;
        }
        Calendar& c = *it->second;
        c.client = E_CAL_CLIENT(client);
        e_cal_client_set_default_timezone(c.client, e_cal_util_get_system_timezone());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const auto isoTime = [](const QDateTime& t) {
            return t.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
        };
        const QByteArray sexp = "(occur-in-time-range? (make-time \"" + isoTime(now.addSecs(-spanBackSeconds)) +
                                "\") (make-time \"" + isoTime(now.addSecs(spanAheadSeconds)) + "\"))";
        e_cal_client_get_view(c.client, sexp.constData(), c.cancel, &Impl::viewReady,
                              new ClientRequest{request->alive, request->id});
        self->expand(c);
    }

    static void viewReady(GObject* source, GAsyncResult* result, gpointer data)
    {
        std::unique_ptr<ClientRequest> request(static_cast<ClientRequest*>(data));
        ECalClientView* view = nullptr;
        GError* error = nullptr;
        const gboolean ok = e_cal_client_get_view_finish(E_CAL_CLIENT(source), result, &view, &error);
        auto alive = request->alive.lock();
        Impl* self = alive ? implOf(alive) : nullptr;
        const auto it = self ? self->byId.find(request->id) : decltype(self->byId)::iterator();
        if (!ok || !self || it == self->byId.end()) {
            if (view)
                g_object_unref(view);
            g_clear_error(&error);
            return;
        }
        Calendar& c = *it->second;
        c.view = view;
        for (const char* signal : {"objects-added", "objects-modified", "objects-removed"})
            g_signal_connect_swapped(view, signal, G_CALLBACK(&Impl::viewChanged), &c);
        e_cal_client_view_start(view, nullptr);
    }

    static void viewChanged(Calendar* c)
    {
        Impl* impl = c->impl;
        c->settle.start(impl->clock, settleSeconds, [impl, c] { impl->expand(*c); });
    }

    void expand(Calendar& c)
    {
        if (!c.client)
            return;
        auto* job = new Expansion;
        job->alive = alive;
        job->impl = this;
        job->calendar = c.info.id;
        job->number = ++c.expansion;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        e_cal_client_generate_instances(c.client, time_t(now.addSecs(-spanBackSeconds).toSecsSinceEpoch()),
                                        time_t(now.addSecs(spanAheadSeconds).toSecsSinceEpoch()), c.cancel,
                                        &Impl::instance, job, &Impl::expanded);
    }

    static gboolean instance(ICalComponent* comp, ICalTime* start, ICalTime* end, gpointer data, GCancellable*,
                             GError**)
    {
        auto* job = static_cast<Expansion*>(data);
        StoreEvent e = occurrence(comp, start, end, job->calendar);
        std::lock_guard hold(job->lock);
        job->found.append(std::move(e));
        return TRUE;
    }

    // May run in the expanding thread: the answer goes to the main thread.
    static void expanded(gpointer data)
    {
        auto* job = static_cast<Expansion*>(data);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [job] {
                std::unique_ptr<Expansion> owned(job);
                auto alive = job->alive.lock();
                if (!alive)
                    return;
                Impl* self = job->impl;
                const auto it = self->byId.find(job->calendar);
                if (it == self->byId.end() || it->second->expansion != job->number)
                    return;
                std::lock_guard hold(job->lock);
                it->second->events = std::move(job->found);
                self->tell();
            },
            Qt::QueuedConnection);
    }
};

ServerCalendarStore::ServerCalendarStore(Clock& clock)
    : d(std::make_unique<Impl>(*this, clock))
{
    Impl::s_impls[d->alive.get()] = d.get();
    d->connectRegistry();
}

ServerCalendarStore::~ServerCalendarStore()
{
    Impl::s_impls.erase(d->alive.get());
    d->alive.reset();
    for (auto& [id, c] : d->byId)
        d->drop(*c);
    d->byId.clear();
    if (d->cancel) {
        g_cancellable_cancel(d->cancel);
        g_object_unref(d->cancel);
    }
    if (d->registry) {
        for (gulong id : d->registrySignals)
            g_signal_handler_disconnect(d->registry, id);
        g_object_unref(d->registry);
    }
}

bool ServerCalendarStore::hasAccess() const { return d->registry != nullptr; }

void ServerCalendarStore::requestAccess()
{
    if (d->registry) {
        d->listSources();
        return;
    }
    d->connectRegistry();
}

QList<StoreCalendar> ServerCalendarStore::calendars() const
{
    QList<StoreCalendar> out;
    for (const QString& id : d->order)
        if (const auto it = d->byId.find(id); it != d->byId.end())
            out.append(it->second->info);
    return out;
}

QList<StoreEvent> ServerCalendarStore::events(const QDateTime& from, const QDateTime& to, const QStringList& ids) const
{
    QList<StoreEvent> out;
    for (const QString& id : d->order) {
        if (!ids.contains(id))
            continue;
        const auto it = d->byId.find(id);
        if (it == d->byId.end())
            continue;
        for (const StoreEvent& e : it->second->events)
            if (e.start <= to && e.end >= from)
                out.append(e);
    }
    return out;
}

} // namespace

} // namespace tarvio

// The module's entry: a new store that the caller owns.
extern "C" __attribute__((visibility("default"))) tarvio::CalendarStore* tarvio_calendar_store(tarvio::Clock& clock)
{
    return new tarvio::ServerCalendarStore(clock);
}
