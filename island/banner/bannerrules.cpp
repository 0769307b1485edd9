#include "island/banner/bannerrules.h"

#include <QStringList>

namespace tarvio::bannerrules {

namespace {
// The platform's standard colours, as the dark appearance draws them.
constexpr auto kOrange = "#ff9f0a";
constexpr auto kBlue = "#0a84ff";
constexpr auto kRed = "#ff453a";
constexpr auto kGreen = "#30d158";
constexpr auto kNeutral = "#8cffffff"; // white at 0.55
constexpr auto kCyan = "#64d2ff";
constexpr auto kYellow = "#ffd60a";
} // namespace

Face faceOf(const IslandBanner& b)
{
    if (b.capsLockState)
        return Face::capsLock;
    if (b.isGreeting)
        return Face::greeting;
    if (b.isSpaceChange)
        return Face::spaceChange;
    if (b.isDiskInstaller)
        return Face::installer;
    return Face::standard;
}

Tint tintOf(const IslandBanner& b)
{
    if (b.isAIQuota)
        return Tint::orange;
    if (b.isUpdate)
        return Tint::blue;
    if (b.symbol == QLatin1String("timer"))
        return Tint::orange;
    if (b.isWarning || b.symbol == QLatin1String("mic.slash.fill"))
        return Tint::red;
    if (b.isNeutral)
        return Tint::neutral;
    return Tint::green;
}

QString tintColor(Tint tint)
{
    switch (tint) {
    case Tint::orange:
        return QLatin1String(kOrange);
    case Tint::blue:
        return QLatin1String(kBlue);
    case Tint::red:
        return QLatin1String(kRed);
    case Tint::neutral:
        return QLatin1String(kNeutral);
    case Tint::green:
        break;
    }
    return QLatin1String(kGreen);
}

bool hasPrimary(const IslandBanner& b) { return b.primaryTitle && bool(b.primaryAction); }
bool hasSecondary(const IslandBanner& b) { return b.secondaryTitle && bool(b.secondaryAction); }
bool hasActions(const IslandBanner& b) { return hasPrimary(b) || hasSecondary(b); }

bool actionsOnOwnRow(const IslandBanner& b, bool hasLiveActivity)
{
    if (!hasActions(b))
        return false;
    return b.replacingActivityWidth ? *b.replacingActivityWidth > 0 : hasLiveActivity;
}

QString accessoryLine(const QList<AccessoryBatteryLevel>& levels)
{
    QStringList rows;
    for (const auto& level : levels)
        rows.append(level.label + QStringLiteral("  ") + QString::number(level.percent) + QLatin1Char('%'));
    return rows.join(QStringLiteral("   "));
}

QString secondLine(const IslandBanner& b)
{
    return b.accessoryLevels.isEmpty() ? b.detail : accessoryLine(b.accessoryLevels);
}

QList<Button> actionButtons(const IslandBanner& b)
{
    QList<Button> out;
    const Button secondary{1, b.secondaryTitle.value_or(QString()), false, false};
    if (b.isUpdate && hasSecondary(b))
        out.append(secondary);
    if (hasPrimary(b))
        out.append(Button{0, *b.primaryTitle, true, b.isWarning});
    if (!b.isUpdate && hasSecondary(b))
        out.append(secondary);
    return out;
}

QList<Button> installerButtons(const IslandBanner& b)
{
    QList<Button> out;
    if (hasPrimary(b))
        out.append(Button{0, *b.primaryTitle, true, false});
    if (hasSecondary(b))
        out.append(Button{1, *b.secondaryTitle, false, false});
    return out;
}

QString capsLockGlyphColor(bool on, bool monochrome)
{
    // sRGB (1, 159/255, 10/255): the amber of a lit key.
    return on && !monochrome ? QStringLiteral("#ff9f0a") : QLatin1String(kNeutral);
}

double capsLockGlyphOffset(bool attached, bool hasNotch, double notchWidth)
{
    return attached && hasNotch ? notchWidth * 0.5 + 17 : 0;
}

Surface surfaceOf(const IslandBanner& b, bool attached)
{
    Surface s;
    s.continuousCorners = b.isSpaceChange;
    if (b.capsLockState) {
        s.radius = 12;
        s.shoulder = attached ? 18 : b.isSpaceChange ? 7.5 : 0;
        return s;
    }
    s.radius = b.isSpaceChange ? 14.75 : 28;
    s.shoulder = b.isSpaceChange ? 7.5 : 0;
    return s;
}

QString pomodoroAccent(const QString& title)
{
    return title == QLatin1String("Break complete") ? QLatin1String(kCyan) : QLatin1String(kYellow);
}

} // namespace tarvio::bannerrules
