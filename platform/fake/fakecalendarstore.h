#pragma once

#include "platform/calendar.h"

namespace tarvio {

// Calendars and events a test sets; `changeFromElsewhere` is an edit in
// another program.
class FakeCalendarStore final : public CalendarStore {
public:
    bool hasAccess() const override { return access; }
    void requestAccess() override
    {
        ++accessRequests;
        access = grantOnRequest || access;
        if (onChange)
            onChange();
    }
    QList<StoreCalendar> calendars() const override { return calendarList; }
    QList<StoreEvent> events(const QDateTime& from, const QDateTime& to, const QStringList& ids) const override
    {
        ++queries;
        QList<StoreEvent> out;
        for (const StoreEvent& e : eventList)
            if (ids.contains(e.calendarID) && e.start <= to && e.end >= from)
                out.append(e);
        return out;
    }
    void changeFromElsewhere()
    {
        if (onChange)
            onChange();
    }

    bool access = true;
    bool grantOnRequest = false;
    int accessRequests = 0;
    mutable int queries = 0;
    QList<StoreCalendar> calendarList;
    QList<StoreEvent> eventList;
};

} // namespace tarvio
