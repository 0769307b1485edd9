#pragma once

#include <QDateTime>
#include <QString>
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

// The desktop's calendar: the next timed event within a week.
class HomeCalendar {
public:
    virtual ~HomeCalendar() = default;
    // Re-reads the calendars; the answer shows later in nextMeeting().
    virtual void refresh() = 0;
    // None without access or without an upcoming meeting.
    virtual std::optional<MeetingAlertEvent> nextMeeting() const = 0;
};

} // namespace tarvio
