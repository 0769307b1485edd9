#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace tarvio {

// One meeting to announce.
struct MeetingAlertEvent {
    QString id;
    QString title; // outside text
    QDateTime start;
    QDateTime end;
    std::optional<QString> location;
    std::optional<QUrl> joinURL;
    bool operator==(const MeetingAlertEvent&) const = default;
};

// One upcoming event, copied out of the store.
struct HomeEventSnapshot {
    QString id; // the event's identifier, ":", its start in seconds since 1970
    QString title;
    QDateTime startDate;
    QDateTime endDate;
    QString calendarID;
    std::optional<QUrl> joinURL;
    bool hasAttendees = false;
    bool operator==(const HomeEventSnapshot&) const = default;
};

// One calendar as the settings list shows it.
struct HomeCalendarSource {
    QString id;
    QString title;   // outside text
    QString account; // outside text, or the local calendars' name
    bool operator==(const HomeCalendarSource&) const = default;
};

// The calendar choices a settings backup carries.
struct HomeCalendarPreferences {
    bool systemSourceEnabled = true;
    QStringList excludedCalendarIDs;
    bool operator==(const HomeCalendarPreferences&) const = default;
};

// The desktop's calendar: the next event and the next meeting within a
// week, the calendars to choose from, and the choices. The defaults below
// serve a calendar that knows only its next meeting (tests).
class HomeCalendar {
public:
    virtual ~HomeCalendar() = default;
    // Re-reads the calendars; the answer shows later in nextMeeting().
    virtual void refresh() = 0;
    // None without access or without an upcoming meeting.
    virtual std::optional<MeetingAlertEvent> nextMeeting() const = 0;

    virtual std::optional<HomeEventSnapshot> nextEvent() const
    {
        const auto m = nextMeeting();
        if (!m)
            return std::nullopt;
        return HomeEventSnapshot{m->id, m->title, m->start, m->end, {}, m->joinURL, false};
    }
    virtual bool needsPermission() const { return false; }
    virtual QList<HomeCalendarSource> availableCalendars() const { return {}; }
    virtual void requestAccess() { refresh(); }
    virtual void setCalendar(const QString& id, bool enabled) { (void)id, (void)enabled; }
    virtual bool systemSourceEnabled() const { return true; }
    virtual void setSystemSourceEnabled(bool on) { (void)on; }
    virtual HomeCalendarPreferences preferences() const { return {}; }
    // False, changing nothing, when the record is refused.
    virtual bool restore(const HomeCalendarPreferences& preferences)
    {
        (void)preferences;
        return false;
    }
};

} // namespace tarvio
