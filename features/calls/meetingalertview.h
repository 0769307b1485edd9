#pragma once

#include "features/info/calendar.h"
#include "platform/screens.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace tarvio {

struct TarvioSettings;

// What the full-screen meeting alert says; texts are English keys unless
// marked verbatim.
namespace MeetingAlertView {

struct Line {
    QString symbol;
    QString text;
    bool verbatim = true; // data, shown as it is
    bool operator==(const Line&) const = default;
};

// "Starts in" and "m:ss" (minutes not capped) while the start is ahead by
// at least a whole second, else "Meeting started" and no clock.
struct Countdown {
    QString key;
    QString clock;
    bool operator==(const Countdown&) const = default;
};
Countdown countdown(const QDateTime& start, const QDateTime& now);
Line timeLine(const MeetingAlertEvent& event, const TarvioSettings& settings, const QLocale& locale = QLocale());
// None for an absent or empty location.
std::optional<Line> placeLine(const MeetingAlertEvent& event);
// A preview always shows "Zoom"; otherwise the join address's host, or
// "Video meeting" for an address without one; none without an address.
std::optional<Line> callLine(const MeetingAlertEvent& event, bool preview);
// The screen the settings name, else the primary (the list's first); none
// without screens.
std::optional<std::size_t> screen(const std::vector<ScreenInfo>& screens, quint32 displayID);

} // namespace MeetingAlertView

} // namespace tarvio
