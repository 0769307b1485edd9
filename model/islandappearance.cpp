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

SrgbColor opaque(double r, double g, double b) { return {r, g, b, 1}; }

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

SrgbColor systemColor(const QString& name)
{
    // The dark appearance's values: the island is always dark.
    if (name == QLatin1String("blue"))
        return opaque(0.039, 0.518, 1.0);
    if (name == QLatin1String("cyan"))
        return opaque(0.392, 0.824, 1.0);
    if (name == QLatin1String("green"))
        return opaque(0.188, 0.820, 0.345);
    if (name == QLatin1String("orange"))
        return opaque(1.0, 0.624, 0.039);
    if (name == QLatin1String("red"))
        return opaque(1.0, 0.271, 0.227);
    if (name == QLatin1String("yellow"))
        return opaque(1.0, 0.839, 0.039);
    if (name == QLatin1String("pink"))
        return opaque(1.0, 0.216, 0.373);
    if (name == QLatin1String("purple"))
        return opaque(0.749, 0.353, 0.949);
    if (name == QLatin1String("indigo"))
        return opaque(0.369, 0.361, 0.902);
    if (name == QLatin1String("white"))
        return opaque(1, 1, 1);
    if (name == QLatin1String("clear"))
        return {0, 0, 0, 0};
    return opaque(0, 0, 0);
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
