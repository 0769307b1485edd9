#include "platform/linux/edscalendarstore.h"

#include "platform/ondemandmodule.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace tarvio {

namespace {

constexpr auto moduleFile = "tarvio-calendar.so";
constexpr auto entryName = "tarvio_calendar_store";

} // namespace

EdsCalendarStore::EdsCalendarStore(Clock& clock) : m_clock(clock) {}

EdsCalendarStore::~EdsCalendarStore() { *m_alive = false; }

bool EdsCalendarStore::load() const
{
    if (m_tried)
        return false;
    m_tried = true;
    using Entry = CalendarStore* (*)(Clock&);
    const auto entry = onDemandEntry<Entry>(moduleFile, entryName);
    if (!entry)
        return false;
    m_store.reset(entry(m_clock));
    m_store->onChange = [this] {
        if (onChange)
            onChange();
    };
    return true;
}

void EdsCalendarStore::loadInBackground() const
{
    m_loading = true;
    std::weak_ptr<bool> alive = m_alive;
    // The libraries are mapped and relocated off the main thread, which
    // then only makes the store.
    QThreadPool::globalInstance()->start([alive, this] {
        onDemandSymbol(moduleFile, entryName);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [alive, this] {
            if (const auto flag = alive.lock(); flag && *flag)
                load();
        });
    });
}

bool EdsCalendarStore::hasAccess() const
{
    // The answer, as from a store still reaching the server, comes later
    // through onChange.
    if (!m_tried && !m_loading && m_loadWhenAsked)
        loadInBackground();
    return m_store && m_store->hasAccess();
}

void EdsCalendarStore::requestAccess()
{
    // A store made now is already reaching the server.
    if (!load() && m_store)
        m_store->requestAccess();
}

QList<StoreCalendar> EdsCalendarStore::calendars() const { return m_store ? m_store->calendars() : QList<StoreCalendar>(); }

QList<StoreEvent> EdsCalendarStore::events(const QDateTime& from, const QDateTime& to, const QStringList& calendars) const
{
    return m_store ? m_store->events(from, to, calendars) : QList<StoreEvent>();
}

} // namespace tarvio
