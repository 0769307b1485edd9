#include "island/home/homecards.h"


#include <QFileInfo>
#include <cmath>

namespace tarvio::homecards {

BatteryCard batteryCard(std::optional<int> percent, bool charging)
{
    BatteryCard card;
    card.charge = percent ? QString::number(*percent) + QLatin1Char('%') : QStringLiteral("—");
    card.status = percent && charging ? QStringLiteral("Charging") : QStringLiteral("Battery");
    return card;
}

ShelfCard shelfCard(const QStringList& paths)
{
    ShelfCard card;
    card.count = paths.size();
    if (paths.isEmpty()) {
        card.caption = QStringLiteral("Drop files here");
        return card;
    }
    card.caption = QFileInfo(paths.first()).fileName();
    card.captionIsKey = false;
    return card;
}

QString volumePercent(double level)
{
    const double whole = std::isfinite(level) ? std::floor(std::clamp(level, 0.0, 1.0) * 100) : 0;
    return QString::number(int(whole)) + QLatin1Char('%');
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

CameraLayer cameraLayer(bool showMirror, bool authorized)
{
    if (!showMirror)
        return CameraLayer::closed;
    return authorized ? CameraLayer::preview : CameraLayer::noAccess;
}

} // namespace tarvio::homecards
