#include "model/islandbanner.h"

#include <QVariantList>

namespace tarvio {

bool sampledColorNeedsDarkInk(const std::optional<QString>& hex)
{
    if (!hex)
        return false;
    QString text = *hex;
    while (text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('#')))
        text.chop(1);
    if (text.isEmpty())
        return false;
    QStringView digits(text);
    if (digits.startsWith(QLatin1Char('+')))
        digits = digits.mid(1);
    if (digits.isEmpty())
        return false;
    for (QChar c : digits)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok || value > 0xFFFFFFFFull)
        return false;
    const double red = double((value >> 16) & 0xFF) / 255.0;
    const double green = double((value >> 8) & 0xFF) / 255.0;
    const double blue = double(value & 0xFF) / 255.0;
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue > 0.62;
}

bool IslandBanner::sampledColorNeedsDarkInk() const { return tarvio::sampledColorNeedsDarkInk(sampledColorHex); }

QVariantMap IslandBanner::toVariantMap() const
{
    QVariantMap m;
    m.insert(QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper());
    m.insert(QStringLiteral("title"), title);
    m.insert(QStringLiteral("detail"), detail);
    m.insert(QStringLiteral("symbol"), symbol);
    m.insert(QStringLiteral("isWarning"), isWarning);
    m.insert(QStringLiteral("isGreeting"), isGreeting);
    m.insert(QStringLiteral("isBattery"), isBattery);
    m.insert(QStringLiteral("isNeutral"), isNeutral);
    if (preferredWidth)
        m.insert(QStringLiteral("preferredWidth"), *preferredWidth);
    if (artworkURL)
        m.insert(QStringLiteral("artworkURL"), *artworkURL);
    QVariantList levels;
    for (const auto& level : accessoryLevels)
        levels.append(QVariantMap{{QStringLiteral("label"), level.label}, {QStringLiteral("percent"), level.percent}});
    m.insert(QStringLiteral("accessoryLevels"), levels);
    if (primaryTitle)
        m.insert(QStringLiteral("primaryTitle"), *primaryTitle);
    if (secondaryTitle)
        m.insert(QStringLiteral("secondaryTitle"), *secondaryTitle);
    m.insert(QStringLiteral("persistent"), persistent);
    m.insert(QStringLiteral("isPomodoroCompletion"), isPomodoroCompletion);
    m.insert(QStringLiteral("isUpdate"), isUpdate);
    m.insert(QStringLiteral("isDiskInstaller"), isDiskInstaller);
    if (replacingActivityWidth)
        m.insert(QStringLiteral("replacingActivityWidth"), *replacingActivityWidth);
    m.insert(QStringLiteral("isSpaceChange"), isSpaceChange);
    m.insert(QStringLiteral("verbatimTitle"), verbatimTitle);
    if (sampledColorHex)
        m.insert(QStringLiteral("sampledColorHex"), *sampledColorHex);
    m.insert(QStringLiteral("sampledColorNeedsDarkInk"), sampledColorNeedsDarkInk());
    m.insert(QStringLiteral("isAIQuota"), isAIQuota);
    if (destinationTab)
        m.insert(QStringLiteral("destinationTab"), rawValue(*destinationTab));
    if (capsLockState)
        m.insert(QStringLiteral("capsLockState"), *capsLockState);
    return m;
}

} // namespace tarvio
