#include "island/home/homecards.h"

namespace tarvio::homecards {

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
