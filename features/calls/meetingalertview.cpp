#include "features/calls/meetingalertview.h"

#include "features/system/keepawakestate.h"
#include "model/tarviosettings.h"

namespace tarvio {

namespace MeetingAlertView {

Countdown countdown(const QDateTime& start, const QDateTime& now)
{
    // Whole seconds, toward zero.
    const qint64 s = now.msecsTo(start) / 1000;
    if (s > 0)
        return {QStringLiteral("Starts in"), QString::asprintf("%lld:%02lld", s / 60, s % 60)};
    return {QStringLiteral("Meeting started"), {}};
}

Line timeLine(const MeetingAlertEvent& event, const TarvioSettings& settings, const QLocale& locale)
{
    return {QStringLiteral("clock"), formattedTime(settings, event.start, locale) + QStringLiteral(" \u2013 ") +
                                         formattedTime(settings, event.end, locale)};
}

std::optional<Line> placeLine(const MeetingAlertEvent& event)
{
    if (!event.location || event.location->isEmpty())
        return std::nullopt;
    return Line{QStringLiteral("mappin.and.ellipse"), *event.location};
}

std::optional<Line> callLine(const MeetingAlertEvent& event, bool preview)
{
    if (preview)
        return Line{QStringLiteral("video.fill"), QStringLiteral("Zoom")};
    if (!event.joinURL)
        return std::nullopt;
    const QString host = event.joinURL->host();
    if (host.isEmpty())
        return Line{QStringLiteral("video.fill"), QStringLiteral("Video meeting"), false};
    return Line{QStringLiteral("video.fill"), host};
}

std::optional<std::size_t> screen(const std::vector<ScreenInfo>& screens, quint32 displayID)
{
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (screens[i].displayID == displayID)
            return i;
    if (screens.empty())
        return std::nullopt;
    return 0;
}

} // namespace MeetingAlertView

} // namespace tarvio
