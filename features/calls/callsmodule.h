#pragma once

#include "features/calls/callsandmeetings.h"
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
struct IslandHooks;

// The calls area: meetings and ringing calls of the calling applications,
// meeting alerts from the calendar, the full-screen alert panel and the join
// links. Checks the calendar on the clock.
class CallsModule {
public:
    // Any may be null: without a calendar no meeting is announced, without
    // the panel a full-screen alert shows as a banner.
    struct Platform {
        HomeCalendar* calendar = nullptr;
        MeetingAlertPanel* panel = nullptr;
        std::function<void(const QUrl&)> openURL; // only checked join addresses reach it
        std::function<void()> openCalendar;
        // Calls and meetings: microphone use, the processes and their windows.
        CallsAndMeetings::Platform calls;
        // Gets the calling-application owner, so call audio is not taken for music.
        IslandHooks* hooks = nullptr;
    };

    // The shortest wait between two checks of the calendar alerts.
    static constexpr double tickPeriod = 0.5;

    CallsModule(Clock& clock, IslandContext& island, Platform platform);
    ~CallsModule();

    // Starts the calendar checks and follows the calls switches.
    void start();
    // At quit: no more scans, no call banner left.
    void stop();
    // The views' instance (QmlInstance<CallsModule>::set).
    void publish();

    MeetingAlerts& meetingAlerts() { return *m_meetings; }
    const MeetingAlerts& meetingAlerts() const { return *m_meetings; }
    CallsAndMeetings& calls() { return *m_calls; }
    // An entry's Icon as an image address: an absolute path as it is, a
    // theme name looked up in the hicolor theme and pixmaps of
    // `dataFolders`; empty when there is no such file.
    static QString iconAddress(const QString& iconName, const QStringList& dataFolders);
    // The time since the meeting on the island started, formatted.
    QString meetingElapsed() const;
    // Takes the full-screen alert away without giving the focus back.
    void dismissAlert();

private:
    Clock& m_clock;
    IslandContext& m_island;
    Platform m_platform;
    void scheduleAlerts();

    ClockTask m_tickTask;
    double m_due = 0; // monotonic seconds of m_tickTask's call
    bool m_started = false;
    std::unique_ptr<MeetingAlerts> m_meetings;
    std::unique_ptr<CallsAndMeetings> m_calls;
    IslandContext::SettingsWatch m_settingsWatch;
};

} // namespace tarvio
