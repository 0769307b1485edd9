#include "island/header/popoverrules.h"

#include "features/system/keepawakestate.h"
#include "model/localizer.h"

#include <algorithm>
#include <cmath>

namespace tarvio::header {

double keepAwakeScrollHeight(double panelHeight, double notchHeight)
{
    const double h = panelHeight - notchHeight - 62;
    if (!std::isfinite(h))
        return 100;
    return std::min(std::max(h, 100.0), 190.0);
}

QString keepAwakeUntilLine(const TarvioSettings& settings, const std::optional<QDateTime>& until, const QLocale& locale)
{
    if (!until)
        return {};
    return Localizer::translate(QStringLiteral("Until"), settings.language) + QLatin1Char(' ')
         + formattedTime(settings, *until, locale);
}

QString presetTitle(int minutes, const QString& language)
{
    return QString::number(minutes) + QLatin1Char(' ') + Localizer::translate(QStringLiteral("min"), language);
}

QList<KeepAwakeMenuEntry> keepAwakeMenu(bool isAwake, const QString& language)
{
    using K = KeepAwakeMenuEntry::Kind;
    QList<KeepAwakeMenuEntry> menu;
    for (int m : keepAwakePresets)
        menu << KeepAwakeMenuEntry{K::preset, m, presetTitle(m, language)};
    menu << KeepAwakeMenuEntry{K::divider, 0, {}};
    menu << KeepAwakeMenuEntry{K::untilStopped, 0, Localizer::translate(QStringLiteral("Until stopped"), language)};
    if (isAwake)
        menu << KeepAwakeMenuEntry{K::stop, 0, Localizer::translate(QStringLiteral("Stop"), language)};
    return menu;
}

MicrophoneDevice microphoneDevice(const InputDevice& device) { return {device.uid, device.name, true, device.muted}; }

MicrophoneRow microphoneRow(const MicrophoneDevice& device)
{
    MicrophoneRow row;
    row.id = device.id;
    row.name = device.name;
    if (!device.hasControls) {
        row.symbol = QStringLiteral("exclamationmark.triangle.fill");
        row.warning = true;
        row.status = QStringLiteral("Unavailable");
        return row;
    }
    row.symbol = device.muted ? QStringLiteral("mic.slash.fill") : QStringLiteral("mic.fill");
    row.status = device.muted ? QStringLiteral("Muted") : QStringLiteral("On");
    return row;
}

} // namespace tarvio::header
