#pragma once

#include "features/info/calendar.h"
#include "platform/clock.h"

#include <QObject>
#include <QSet>

namespace tarvio {

class CalendarStore;
class Defaults;

// The desktop's calendar over its store: the calendars, the choices kept in
// the defaults, and the next event and meeting of the coming week. It
// refreshes when asked and on every change of the store. Main thread.
class DesktopCalendar final : public QObject, public HomeCalendar {
    Q_OBJECT

public:
    static constexpr auto excludedKey = "tarvio.calendar.excludedIDs";
    static constexpr auto systemSourceKey = "tarvio.calendar.systemSourceEnabled";
    static constexpr auto localAccount = "On This Computer";
    static constexpr double lookBack = 60;
    static constexpr double lookAhead = 604'800;
    static constexpr int maximumRestoredIDs = 500;
    static constexpr int maximumIDLength = 300;

    DesktopCalendar(Clock& clock, Defaults& defaults, CalendarStore& store, QObject* parent = nullptr);
    ~DesktopCalendar() override;

    void refresh() override;
    std::optional<MeetingAlertEvent> nextMeeting() const override { return m_nextMeeting; }
    std::optional<HomeEventSnapshot> nextEvent() const override { return m_nextEvent; }
    bool needsPermission() const override { return m_needsPermission; }
    QList<HomeCalendarSource> availableCalendars() const override { return m_calendars; }
    void requestAccess() override;
    void setCalendar(const QString& id, bool enabled) override;
    bool systemSourceEnabled() const override { return m_systemSource; }
    void setSystemSourceEnabled(bool on) override;
    HomeCalendarPreferences preferences() const override;
    bool restore(const HomeCalendarPreferences& preferences) override;

    // "<identifier>:<seconds since 1970, shortest form, at least one decimal>".
    static QString snapshotID(const QString& identifier, const QDateTime& start);

Q_SIGNALS:
    void changed();

private:
    void clearUpcoming();
    void storeExclusions();

    Clock& m_clock;
    Defaults& m_defaults;
    CalendarStore& m_store;
    QSet<QString> m_excluded;
    bool m_systemSource = true;
    bool m_needsPermission = true;
    QList<HomeCalendarSource> m_calendars;
    std::optional<HomeEventSnapshot> m_nextEvent;
    std::optional<MeetingAlertEvent> m_nextMeeting;
};

} // namespace tarvio
