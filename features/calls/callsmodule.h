#pragma once

#include "model/islandcontext.h"
#include "platform/clock.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace tarvio {

class HomeCalendar;
class MeetingAlertPanel;
class MeetingAlerts;

// The calls area: meeting alerts from the calendar, the full-screen alert
// panel and the join links. Checks the calendar on the clock.
class CallsModule {
public:
    // Any may be null: without a calendar no meeting is announced, without
    // the panel a full-screen alert shows as a banner.
    struct Platform {
        HomeCalendar* calendar = nullptr;
        MeetingAlertPanel* panel = nullptr;
        std::function<void(const QUrl&)> openURL; // only checked join addresses reach it
        std::function<void()> openCalendar;
    };

    static constexpr double tickPeriod = 0.5;

    CallsModule(Clock& clock, IslandContext& island, Platform platform);
    ~CallsModule();

    void start();
    // The views' instance (QmlInstance<CallsModule>::set).
    void publish();

    MeetingAlerts& meetingAlerts() { return *m_meetings; }
    const MeetingAlerts& meetingAlerts() const { return *m_meetings; }
    // The time since the meeting on the island started, formatted.
    QString meetingElapsed() const;
    // Takes the full-screen alert away without giving the focus back.
    void dismissAlert();

private:
    Clock& m_clock;
    Platform m_platform;
    ClockTask m_tickTask;
    std::unique_ptr<MeetingAlerts> m_meetings;
};

} // namespace tarvio
