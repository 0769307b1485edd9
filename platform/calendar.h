#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace tarvio {

// One event calendar of the desktop's calendar store.
struct StoreCalendar {
    QString id;    // stable identifier
    QString title; // outside text
    std::optional<QString> account; // the account's name; none for a local calendar
    bool operator==(const StoreCalendar&) const = default;
};

// One occurrence of an event, as the store holds it.
struct StoreEvent {
    QString identifier; // shared by the occurrences of a repeating event
    QString calendarID;
    std::optional<QString> title;
    QDateTime start;
    QDateTime end;
    bool allDay = false;
    std::optional<QUrl> url;
    std::optional<QString> location;
    std::optional<QString> notes;
    int attendees = 0;
    bool operator==(const StoreEvent&) const = default;
};

// The desktop's calendars and their events. Reads answer from what the
// store already holds, so none waits on another process; what changes is
// told through `onChange`. Main thread.
class CalendarStore {
public:
    virtual ~CalendarStore() = default;
    // False while the store cannot be reached.
    virtual bool hasAccess() const = 0;
    // Tries to reach the store again; `onChange` follows when it answers.
    virtual void requestAccess() = 0;
    // In the store's order.
    virtual QList<StoreCalendar> calendars() const = 0;
    // The occurrences in the given calendars that overlap [from, to], in the
    // store's order.
    virtual QList<StoreEvent> events(const QDateTime& from, const QDateTime& to, const QStringList& calendars) const = 0;

    std::function<void()> onChange;
};

} // namespace tarvio
