#pragma once

#include "platform/calendar.h"
#include "platform/clock.h"

#include <memory>

namespace tarvio {

// The desktop's calendars from Evolution Data Server (started by D-Bus
// activation). One client view per calendar tells of every change; the
// occurrences of the coming days are expanded off the main thread and kept,
// so reads never wait on the server. Runs on Qt's GLib main loop.
//
// The server's client libraries are loaded the first time the store is
// asked for access once loadWhenAsked() was called (the composition root
// calls it just before the first views show), or at once by requestAccess(): until then
// the store, like one still reaching the server, has no access and no
// calendars. A start that shows no calendar loads none of them.
class EdsCalendarStore final : public CalendarStore {
public:
    explicit EdsCalendarStore(Clock& clock);
    ~EdsCalendarStore() override;

    void loadWhenAsked() { m_loadWhenAsked = true; }

    bool hasAccess() const override;
    void requestAccess() override;
    QList<StoreCalendar> calendars() const override;
    QList<StoreEvent> events(const QDateTime& from, const QDateTime& to, const QStringList& calendars) const override;

private:
    // True when the store was made by this call.
    bool load() const;
    void loadInBackground() const;

    Clock& m_clock;
    mutable std::unique_ptr<CalendarStore> m_store;
    mutable bool m_tried = false;
    mutable bool m_loading = false;
    bool m_loadWhenAsked = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
