#include "features/timer/companionmotion.h"

#include "model/companions.h"

#include <cmath>

namespace tarvio::companion {

Gait Gait::at(double t, bool resting, bool reducedMotion)
{
    if (reducedMotion || !std::isfinite(t))
        return {};
    const bool blink = std::fmod(t, 4.1) < 0.12;
    if (resting)
        return {0, 0, 0, 0.8 * std::sin(2.2 * t), blink};
    const double s = std::sin(6.8 * t);
    const double c = std::cos(6.8 * t);
    return {s, 5 * std::max(c, 0.0), 5 * std::max(-c, 0.0), -2 * std::abs(s), blink};
}

bool isDrawnName(const QString& character) { return companionCharacterNames().contains(character); }

Rendering choose(const QString& character, bool isBreak, Choice available)
{
    if (available.hasAnimation)
        return Rendering::animation;
    if (isDrawnName(character))
        return Rendering::drawn;
    if (character == QLatin1String("Custom") && available.hasImage)
        return Rendering::image;
    return isBreak ? Rendering::teaCup : Rendering::focusBuddy;
}

double bob(const QString& character, double t, bool reduceMotion)
{
    if (reduceMotion || isDrawnName(character) || !std::isfinite(t))
        return 0;
    return 2.5 * std::sin(2.2 * t);
}

double leftArmDegrees(double t, bool reduceMotion)
{
    return reduceMotion || !std::isfinite(t) ? -40 : 6 * std::sin(2.8 * t) - 40;
}

double rightArmDegrees(double t, bool reduceMotion)
{
    return reduceMotion || !std::isfinite(t) ? 40 : 40 - 6 * std::sin(2.8 * t);
}

bool buddyBlinks(double t, bool reduceMotion)
{
    if (reduceMotion || !std::isfinite(t))
        return false;
    return std::fmod(t, 4.2) < 0.14;
}

} // namespace tarvio::companion
