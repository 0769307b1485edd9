#include "model/islandappearance.h"

#include "model/tarviosettings.h"
#include "platform/base/saturating.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace tarvio {

namespace {

std::optional<qint64> signedHex(QStringView s)
{
    bool negative = false;
    if (!s.isEmpty() && (s.front() == QLatin1Char('+') || s.front() == QLatin1Char('-'))) {
        negative = s.front() == QLatin1Char('-');
        s = s.mid(1);
    }
    if (s.isEmpty())
        return std::nullopt;
    // Accumulated as a negative number so the most negative value fits.
    qint64 value = 0;
    for (QChar c : s) {
        int digit;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            digit = c.unicode() - 'a' + 10;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 'A' + 10;
        else
            return std::nullopt;
        if (value < (std::numeric_limits<qint64>::min() + digit) / 16)
            return std::nullopt;
        value = value * 16 - digit;
    }
    if (!negative) {
        if (value == std::numeric_limits<qint64>::min())
            return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace

QString SrgbColor::name() const
{
    const auto channel = [](double v) { return std::clamp<int>(saturatingRound<int>(v * 255), 0, 255); };
    return QStringLiteral("#%1%2%3")
        .arg(channel(red), 2, 16, QLatin1Char('0'))
        .arg(channel(green), 2, 16, QLatin1Char('0'))
        .arg(channel(blue), 2, 16, QLatin1Char('0'))
        .toUpper();
}

SrgbColor colorFromHex(const QString& text)
{
    const qint64 value = signedHex(QStringView(text).mid(std::min<qsizetype>(1, text.size()))).value_or(0x87E7D6);
    const auto byte = [value](int shift) { return double((value >> shift) & 0xFF) / 255.0; };
    return {byte(16), byte(8), byte(0), 1};
}

FontDesign interfaceFontDesign(const QString& fontStyle)
{
    if (fontStyle == QLatin1String("Rounded"))
        return FontDesign::rounded;
    if (fontStyle == QLatin1String("Serif"))
        return FontDesign::serif;
    if (fontStyle == QLatin1String("Monospaced"))
        return FontDesign::monospaced;
    return FontDesign::standard;
}

QString rawValue(FontDesign design)
{
    switch (design) {
    case FontDesign::rounded:
        return QStringLiteral("rounded");
    case FontDesign::serif:
        return QStringLiteral("serif");
    case FontDesign::monospaced:
        return QStringLiteral("monospaced");
    case FontDesign::standard:
        break;
    }
    return QStringLiteral("default");
}

Qt::LayoutDirection contentDirection(const QString& resolvedLanguage)
{
    return resolvedLanguage == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
}

SrgbColor accentColor(const TarvioSettings& s)
{
    if (s.monochromeUI)
        return {0.72, 0.72, 0.72, 1};
    return colorFromHex(s.accent);
}

} // namespace tarvio
