#pragma once

#include "platform/calendar.h"
#include "platform/clock.h"

#include <memory>

namespace tarvio {

// The desktop's calendars from Evolution Data Server (started by D-Bus
// activation). One client view per calendar tells of every change; the
// occurrences of the coming days are expanded off the main thread and kept,
// so reads never wait on the server. Runs on Qt's GLib main loop.
class EdsCalendarStore final : public CalendarStore {
public:
    explicit EdsCalendarStore(Clock& clock);
    ~EdsCalendarStore() override;

    bool hasAccess() const override;
    void requestAccess() override;
    QList<StoreCalendar> calendars() const override;
    QList<StoreEvent> events(const QDateTime& from, const QDateTime& to, const QStringList& calendars) const override;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace tarvio
