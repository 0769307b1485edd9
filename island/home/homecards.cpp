#include "island/home/homecards.h"

#include "island/timetexts.h"

#include <QFileInfo>
#include <cmath>

namespace tarvio::homecards {

FocusCard focusCard(bool pomodoro, bool isBreak, bool started, bool hasEnd, double remaining)
{
    const bool onBreak = pomodoro && isBreak;
    FocusCard card;
    card.title = onBreak ? QStringLiteral("Break") : QStringLiteral("Focus timer");
    card.symbol = onBreak ? QStringLiteral("cup.and.saucer.fill") : QStringLiteral("timer");
    card.time = islandtime::duration(remaining);
    if (!started)
        card.status = QStringLiteral("Ready when you are");
    else if (!hasEnd)
        card.status = QStringLiteral("Paused");
    else if (onBreak)
        card.status = QStringLiteral("Take a break");
    else
        card.status = QStringLiteral("Stay in your flow");
    return card;
}

double stopwatchSeconds(double elapsed, const std::optional<QDateTime>& started, const QDateTime& now)
{
    double total = std::isfinite(elapsed) ? std::max(elapsed, 0.0) : 0;
    if (started)
        total += std::max(0.0, double(started->msecsTo(now)) / 1000.0);
    return total;
}

QString stopwatchTime(double seconds)
{
    const double s = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0;
    const qint64 tenths = qint64(std::floor(s * 10 + 1e-6));
    const qint64 whole = tenths / 10;
    return QStringLiteral("%1:%2.%3")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

LinkBody clipboardBody(const std::optional<QString>& newestClip)
{
    if (newestClip)
        return {*newestClip, false};
    return {QStringLiteral("Nothing copied yet"), true};
}

LinkBody notesBody(const std::optional<QString>& firstNote)
{
    if (firstNote)
        return {*firstNote, false};
    return {QStringLiteral("The next little idea"), true};
}

CalendarCard calendarCard(const std::optional<QString>& nextTitle, bool hasStart, bool needsPermission)
{
    CalendarCard card;
    if (nextTitle) {
        card.hasEvent = true;
        card.title = *nextTitle;
        card.hasTime = hasStart;
        return card;
    }
    card.symbol = needsPermission ? QStringLiteral("calendar.badge.exclamationmark")
                                  : QStringLiteral("calendar.badge.checkmark");
    card.caption = needsPermission ? QStringLiteral("Allow calendar") : QStringLiteral("All clear");
    return card;
}

QString weatherAccessibleName(const QString& weather, const QString& condition)
{
    return weather + QStringLiteral(": ") + condition;
}

} // namespace tarvio::homecards
