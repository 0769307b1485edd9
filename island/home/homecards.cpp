#include "island/home/homecards.h"

#include "island/timetexts.h"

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

QString volumePercent(double level)
{
    const double whole = std::isfinite(level) ? std::floor(std::clamp(level, 0.0, 1.0) * 100) : 0;
    return QString::number(int(whole)) + QLatin1Char('%');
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

CameraLayer cameraLayer(bool showMirror, bool authorized)
{
    if (!showMirror)
        return CameraLayer::closed;
    return authorized ? CameraLayer::preview : CameraLayer::noAccess;
}

} // namespace tarvio::homecards
