#include "features/info/desktopcalendar.h"

#include "features/info/meetinglinks.h"
#include "platform/calendar.h"
#include "platform/defaults.h"

#include <QLocale>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace tarvio {

DesktopCalendar::DesktopCalendar(Clock& clock, Defaults& defaults, CalendarStore& store, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_defaults(defaults)
    , m_store(store)
{
    m_needsPermission = !m_store.hasAccess();
    if (const auto stored = m_defaults.value(QString::fromLatin1(excludedKey)))
        if (const auto array = stored->toArray()) {
            QSet<QString> ids;
            bool texts = true;
            for (const auto& v : *array) {
                if (!v.is_string()) {
                    texts = false;
                    break;
                }
                ids.insert(QString::fromStdString(v.get<std::string>()));
            }
            if (texts)
                m_excluded = ids;
        }
    m_systemSource = m_defaults.boolValue(QString::fromLatin1(systemSourceKey)).value_or(true);
    m_store.onChange = [this] { refresh(); };
}

DesktopCalendar::~DesktopCalendar() { m_store.onChange = nullptr; }

QString DesktopCalendar::snapshotID(const QString& identifier, const QDateTime& start)
{
    const double seconds = double(start.toMSecsSinceEpoch()) / 1000.0;
    QString text = QString::number(seconds, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1String(".0");
    return identifier + QLatin1Char(':') + text;
}

void DesktopCalendar::clearUpcoming()
{
    m_nextEvent.reset();
    m_nextMeeting.reset();
}

void DesktopCalendar::refresh()
{
    m_needsPermission = !m_store.hasAccess();
    if (m_needsPermission) {
        m_calendars.clear();
        clearUpcoming();
        Q_EMIT changed();
        return;
    }
    const QList<StoreCalendar> calendars = m_store.calendars();
    QList<HomeCalendarSource> sources;
    for (const StoreCalendar& c : calendars)
        sources.append({c.id, c.title, c.account.value_or(QString::fromLatin1(localAccount))});
    std::stable_sort(sources.begin(), sources.end(), [](const HomeCalendarSource& a, const HomeCalendarSource& b) {
        const int account = QString::compare(a.account, b.account, Qt::CaseSensitive);
        return account != 0 ? account < 0 : QString::compare(a.title, b.title, Qt::CaseSensitive) < 0;
    });
    m_calendars = sources;

    QStringList kept;
    for (const StoreCalendar& c : calendars)
        if (!m_excluded.contains(c.id))
            kept.append(c.id);
    if (!m_systemSource || kept.isEmpty()) {
        clearUpcoming();
        Q_EMIT changed();
        return;
    }

    const QDateTime now = m_clock.now();
    QList<StoreEvent> events = m_store.events(now.addMSecs(qint64(-lookBack * 1000)),
                                              now.addMSecs(qint64(lookAhead * 1000)), kept);
    events.removeIf([&now](const StoreEvent& e) { return e.allDay || !e.start.isValid() || !e.end.isValid() || e.end <= now; });
    std::stable_sort(events.begin(), events.end(), [](const StoreEvent& a, const StoreEvent& b) { return a.start < b.start; });

    clearUpcoming();
    for (const StoreEvent& e : events) {
        HomeEventSnapshot s;
        s.id = snapshotID(e.identifier, e.start);
        s.title = e.title && !e.title->isEmpty() ? *e.title : QStringLiteral("Event");
        s.startDate = e.start;
        s.endDate = e.end;
        s.calendarID = e.calendarID;
        s.joinURL = meetinglink::extract(e.url, e.location, e.notes);
        s.hasAttendees = e.attendees > 0;
        if (!m_nextEvent)
            m_nextEvent = s;
        if (s.hasAttendees || s.joinURL) {
            m_nextMeeting = MeetingAlertEvent{s.id, s.title, s.startDate, s.endDate, e.location, s.joinURL};
            break;
        }
    }
    Q_EMIT changed();
}

void DesktopCalendar::requestAccess() { m_store.requestAccess(); }

void DesktopCalendar::storeExclusions()
{
    QStringList ids(m_excluded.begin(), m_excluded.end());
    std::sort(ids.begin(), ids.end());
    nlohmann::json array = nlohmann::json::array();
    for (const QString& id : ids)
        array.push_back(id.toStdString());
    m_defaults.setValue(QString::fromLatin1(excludedKey), DefaultsValue::array(array));
}

void DesktopCalendar::setCalendar(const QString& id, bool enabled)
{
    if (enabled)
        m_excluded.remove(id);
    else
        m_excluded.insert(id);
    storeExclusions();
    refresh();
}

void DesktopCalendar::setSystemSourceEnabled(bool on)
{
    if (on == m_systemSource)
        return;
    m_systemSource = on;
    m_defaults.setBool(QString::fromLatin1(systemSourceKey), on);
    refresh();
}

HomeCalendarPreferences DesktopCalendar::preferences() const
{
    QStringList ids(m_excluded.begin(), m_excluded.end());
    std::sort(ids.begin(), ids.end());
    return {m_systemSource, ids};
}

bool DesktopCalendar::restore(const HomeCalendarPreferences& preferences)
{
    if (preferences.excludedCalendarIDs.size() > maximumRestoredIDs)
        return false;
    for (const QString& id : preferences.excludedCalendarIDs) {
        // Counted as the user sees characters: a pair of surrogates is one.
        qsizetype n = 0;
        for (qsizetype i = 0; i < id.size(); ++i)
            if (!id.at(i).isLowSurrogate())
                ++n;
        if (id.isEmpty() || n > maximumIDLength)
            return false;
    }
    m_excluded = QSet<QString>(preferences.excludedCalendarIDs.begin(), preferences.excludedCalendarIDs.end());
    storeExclusions();
    if (preferences.systemSourceEnabled != m_systemSource)
        setSystemSourceEnabled(preferences.systemSourceEnabled);
    else
        refresh();
    return true;
}

} // namespace tarvio
