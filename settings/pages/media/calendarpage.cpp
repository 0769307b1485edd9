#include "settings/pages/media/calendarpage.h"

#include "features/info/calendar.h"

#include <QVariantMap>

namespace tarvio {

CalendarPage::CalendarPage(Host host, QObject* parent) : QObject(parent), m_host(std::move(host)) { m_last = snapshot(); }

bool CalendarPage::systemSourceEnabled() const { return m_host.calendar && m_host.calendar->systemSourceEnabled(); }

void CalendarPage::setSystemSourceEnabled(bool on)
{
    if (!m_host.calendar || on == m_host.calendar->systemSourceEnabled())
        return;
    m_host.calendar->setSystemSourceEnabled(on);
    poll();
}

bool CalendarPage::needsPermission() const { return !m_host.calendar || m_host.calendar->needsPermission(); }

QVariantList CalendarPage::calendars() const
{
    QVariantList out;
    if (!m_host.calendar)
        return out;
    const QStringList excluded = m_host.calendar->preferences().excludedCalendarIDs;
    for (const HomeCalendarSource& c : m_host.calendar->availableCalendars())
        out << QVariantMap{{QStringLiteral("id"), c.id},
                           {QStringLiteral("title"), c.title},
                           {QStringLiteral("account"), c.account},
                           {QStringLiteral("enabled"), !excluded.contains(c.id)}};
    return out;
}

bool CalendarPage::hasNext() const { return m_host.calendar && m_host.calendar->nextEvent().has_value(); }

QString CalendarPage::nextTitle() const
{
    const auto next = m_host.calendar ? m_host.calendar->nextEvent() : std::nullopt;
    return next ? next->title : QString();
}

QString CalendarPage::nextDate() const
{
    const auto next = m_host.calendar ? m_host.calendar->nextEvent() : std::nullopt;
    if (!next || !next->startDate.isValid())
        return {};
    const QLocale locale = m_host.locale ? m_host.locale() : QLocale();
    const QDateTime local = next->startDate.toLocalTime();
    return locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(local.time(), QLocale::ShortFormat);
}

void CalendarPage::shown()
{
    if (m_host.calendar)
        m_host.calendar->refresh();
    poll();
}

QVariantList CalendarPage::snapshot() const
{
    return {systemSourceEnabled(), needsPermission(), calendars(), nextTitle(), nextDate()};
}

void CalendarPage::poll()
{
    QVariantList now = snapshot();
    if (now == m_last)
        return;
    m_last = std::move(now);
    Q_EMIT changed();
}

void CalendarPage::requestAccess()
{
    if (m_host.calendar)
        m_host.calendar->requestAccess();
}

void CalendarPage::setCalendar(const QString& id, bool enabled)
{
    if (!m_host.calendar)
        return;
    m_host.calendar->setCalendar(id, enabled);
    poll();
}

void CalendarPage::openCalendar()
{
    if (m_host.openCalendar)
        m_host.openCalendar();
}

void CalendarPage::previewAlert()
{
    if (m_host.previewAlert)
        m_host.previewAlert();
}

} // namespace tarvio
