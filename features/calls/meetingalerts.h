#pragma once

#include "model/islandcontext.h"
#include "model/islandbanner.h"
#include "features/info/calendar.h"
#include "model/tarviosettings.h"
#include "platform/clock.h"

#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tarvio {

class MeetingAlertPanel;

// True for the addresses a join action may open: https with a host, or a
// meeting client's own scheme.
bool meetingJoinAddressAllowed(const QUrl& url);

// Warns once before each calendar meeting, as a banner or the full-screen
// alert; a snoozed meeting comes back a minute later.
class MeetingAlerts {
public:
    struct Host {
        std::function<HomeCalendar*()> calendar;
        std::function<MeetingAlertPanel*()> panel;
        std::function<void(const QUrl&)> openURL;
        std::function<void()> openCalendar;
        std::function<std::optional<QDateTime>()> meetingStarted;
        // A snooze moved the next due check.
        std::function<void()> rescheduled;
    };

    static constexpr double refreshPeriod = 30;
    static constexpr double forgetAfter = 604'800;
    static constexpr double snoozeDelay = 60;

    MeetingAlerts(Clock& clock, IslandContext& island, Host host);
    ~MeetingAlerts();

    void updateCalendarAlerts(const QDateTime& now);
    // When updateCalendarAlerts() next has work: the next refresh, snooze or
    // announcement, `shortest` while the lock holds a check back, none while
    // alerts are off. A refresh's answer comes later: it is looked at after
    // `answerWait`.
    std::optional<double> secondsToNextUpdate(const QDateTime& now, double shortest) const;
    static constexpr double answerWait = 0.5;
    void presentMeetingAlert(const MeetingAlertEvent& event, bool fullscreen, bool preview);
    void previewMeetingAlert(bool fullscreen);
    QString meetingElapsed(const QDateTime& at) const;

    const std::map<QString, QDateTime>& deliveredCalendarAlerts() const { return m_delivered; }
    bool snoozed(const QString& id) const { return m_snoozed.count(id) > 0; }

private:
    struct Snoozed {
        MeetingAlertEvent event;
        QDateTime due;
    };
    void join(const MeetingAlertEvent& event, bool preview);

    Clock& m_clock;
    IslandContext& m_island;
    Host m_host;
    std::optional<QDateTime> m_lastCalendarRefresh;
    std::map<QString, QDateTime> m_delivered;
    std::map<QString, Snoozed> m_snoozed;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
