#include "features/system/power/batterypanel.h"

#include "model/localizer.h"

#include <algorithm>

namespace tarvio::batterypanel {

namespace {
QString tr(const char* english, const QString& language) { return Localizer::translate(QString::fromUtf8(english), language); }
} // namespace

QString title(const BatteryDetails& details, const QString& language)
{
    QString name = details.computerName.isEmpty() ? tr("Computer", language) : details.computerName;
    if (details.chip && !details.chip->isEmpty())
        name += u' ' + *details.chip;
    return name;
}

QString duration(int minutes)
{
    minutes = std::max(0, minutes);
    const int h = minutes / 60, m = minutes % 60;
    if (h == 0)
        return QStringLiteral("%1m").arg(m);
    if (m == 0)
        return QStringLiteral("%1h").arg(h);
    return QStringLiteral("%1h %2m").arg(h).arg(m);
}

QString timeLine(const BatteryReading& status, const QString& language)
{
    if (!status.remainingMinutes)
        return {};
    return tr(status.charging ? "Until full" : "Remaining", language) + u' ' + duration(*status.remainingMinutes);
}

QString detailsLine(const BatteryDetails& details, const QString& language)
{
    QStringList parts;
    if (details.health)
        parts << tr("Condition", language) + u' ' + QString::number(*details.health) + u'%';
    if (details.cycles)
        parts << QString::number(*details.cycles) + u' ' + tr("cycles", language);
    if (details.temperature)
        parts << QString::number(*details.temperature) + QStringLiteral(" °C");
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString accessoryName(const QString& name, const QString& language)
{
    QString shown = name;
    const QString dot = QStringLiteral(" \u00B7 ");
    for (const char* word : {"Case", "Left", "Right"})
        shown.replace(dot + QLatin1String(word), dot + tr(word, language));
    return shown;
}

std::vector<BatteryAccessory> rows(const std::vector<BatteryAccessory>& powerSources,
                                   const std::vector<BatteryAccessory>& discovered)
{
    std::vector<BatteryAccessory> out = powerSources;
    for (const BatteryAccessory& d : discovered)
        if (std::none_of(powerSources.begin(), powerSources.end(), [&d](const BatteryAccessory& p) { return p.name == d.name; }))
            out.push_back(d);
    return out;
}

double barWidth(int percent) { return std::clamp(percent, 0, 100) * 0.4; }

bool barIsRed(int percent) { return percent <= 20; }

QString figure(int percent) { return QString::number(percent) + u'%'; }

} // namespace tarvio::batterypanel
