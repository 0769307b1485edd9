#include "model/islandmotion.h"

#include "model/tarviosettings.h"
#include "platform/base/saturating.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tarvio {

namespace {

struct Pair {
    double response;
    double damping;
};

// Columns: Calm, Snappy, Bouncy; rows in phase order.
constexpr std::array<std::array<Pair, 3>, 6> kPresets{{
    {{{0.66, 0.92}, {0.42, 0.8}, {0.56, 0.5}}},
    {{{0.48, 1.0}, {0.28, 1.0}, {0.3, 0.95}}},
    {{{0.42, 1.0}, {0.3, 1.0}, {0.28, 0.7}}},
    {{{0.6, 1.0}, {0.4, 1.0}, {0.45, 0.78}}},
    {{{0.5, 0.95}, {0.3, 0.7}, {0.34, 0.6}}},
    {{{0.5, 0.95}, {0.38, 0.8}, {0.36, 0.72}}},
}};

constexpr std::array<double, 6> kReducedDurations{0.2, 0.14, 0.1, 0.1, 0.16, 0.1};

Pair customPair(const TarvioSettings& s, IslandMotionPhase phase)
{
    switch (phase) {
    case IslandMotionPhase::open:
    case IslandMotionPhase::interactive:
        return {s.openResponse, s.openDamping};
    case IslandMotionPhase::close:
        return {s.closeResponse, s.closeDamping};
    case IslandMotionPhase::hover:
        return {s.hoverResponse, s.hoverDamping};
    case IslandMotionPhase::content:
        return {s.contentResponse, s.contentDamping};
    case IslandMotionPhase::morph:
        return {s.contentResponse, std::max(s.contentDamping - 0.2, 0.55)};
    }
    return {s.openResponse, s.openDamping};
}

} // namespace

double IslandMotion::duration() const
{
    if (reduced)
        return reducedDuration;
    const double k = damping >= 0.999 ? 1.15 : std::min(1.3 / damping, 6.0);
    return response * k / speed;
}

IslandAnimation IslandMotion::animation() const
{
    IslandAnimation a;
    a.response = response;
    a.damping = damping;
    a.duration = duration();
    if (reduced) {
        a.kind = IslandAnimation::Kind::easeOut;
    } else if (eased) {
        a.kind = IslandAnimation::Kind::timingCurve;
    } else if (interactive) {
        a.kind = IslandAnimation::Kind::interactiveSpring;
        a.blendDuration = 0.25;
        a.speed = speed;
    } else {
        a.speed = speed;
    }
    return a;
}

namespace {

// y of the ease-out curve (0, 0) (0.58, 1) at x = t, by bisection on x.
double easeOutAt(double t)
{
    const auto x = [](double s) { return 3 * (1 - s) * s * s * 0.58 + s * s * s; };
    double lo = 0;
    double hi = 1;
    for (int i = 0; i < 24; ++i) {
        const double m = (lo + hi) / 2;
        if (t > x(m))
            lo = m;
        else
            hi = m;
    }
    const double s = (lo + hi) / 2;
    return 3 * (1 - s) * s * s + s * s * s;
}

// Step response of a unit spring released at rest.
double springStep(double omega, double zeta, double tau)
{
    if (zeta >= 0.999)
        return 1 - std::exp(-omega * tau) * (1 + omega * tau);
    const double r = std::sqrt(1 - zeta * zeta);
    return 1 - std::exp(-zeta * omega * tau) * (std::cos(omega * r * tau) + zeta / r * std::sin(omega * r * tau));
}

} // namespace

double IslandMotion::progress(double t) const
{
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    if (eased && !reduced)
        return t * t * (3 - 2 * t);
    if (reduced)
        return easeOutAt(t);
    const double omega = 2 * std::numbers::pi * speed / response;
    const double d = duration();
    const double p = springStep(omega, damping, t * d) / std::max(springStep(omega, damping, d), 0.1);
    if (!(p > 0))
        return 0;
    return std::min(p, 1.12);
}

IslandMotion islandMotion(const TarvioSettings& s, IslandMotionPhase phase)
{
    const auto index = static_cast<size_t>(phase);
    Pair raw;
    if (s.customSprings) {
        raw = customPair(s, phase);
    } else {
        size_t column = 0;
        if (s.animationFeel == QLatin1String("Snappy"))
            column = 1;
        else if (s.animationFeel == QLatin1String("Bouncy"))
            column = 2;
        raw = kPresets[index][column];
    }
    IslandMotion m;
    m.response = clampFinite(raw.response, 0.05, 2, 0.42);
    m.damping = clampFinite(raw.damping, 0.05, 1, 1.0);
    m.speed = clampFinite(s.animationSpeed, 0.6, 2, 1.0);
    m.reduced = s.reduceMotion;
    m.interactive = phase == IslandMotionPhase::interactive;
    m.reducedDuration = kReducedDurations[index];
    m.eased = phase == IslandMotionPhase::close && !s.customSprings;
    return m;
}

} // namespace tarvio
