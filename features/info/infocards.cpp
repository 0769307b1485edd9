#include "features/info/infocards.h"

namespace tarvio::infocards {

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

} // namespace tarvio::infocards
