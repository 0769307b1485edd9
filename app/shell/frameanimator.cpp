#include "app/shell/frameanimator.h"

#include "model/geometry/notchgeometry.h"

#include <cmath>
#include <numbers>

namespace tarvio {

namespace {

// Step response of a unit spring released at rest, by damping ratio.
double springStep(double response, double damping, double t)
{
    const double omega = 2 * std::numbers::pi / response;
    if (damping >= 0.999)
        return 1 - std::exp(-omega * t) * (1 + omega * t);
    const double decay = damping * omega;
    const double ringing = omega * std::sqrt(1 - damping * damping);
    return 1 - std::exp(-decay * t) * (std::cos(ringing * t) + decay / ringing * std::sin(ringing * t));
}

} // namespace

double easeInEaseOut(double f)
{
    if (!(f > 0))
        return 0;
    if (!(f < 1))
        return 1;
    // Cubic Bezier (0.42, 0) (0.58, 1): solve x(u) = f, return y(u).
    const auto bezier = [](double a, double b, double u) {
        const double v = 1 - u;
        return 3 * v * v * u * a + 3 * v * u * u * b + u * u * u;
    };
    double lo = 0, hi = 1, u = f;
    for (int i = 0; i < 40; ++i) {
        u = (lo + hi) / 2;
        if (bezier(0.42, 0.58, u) < f)
            lo = u;
        else
            hi = u;
    }
    return bezier(0, 1, u);
}

double islandMotionProgress(const IslandMotion& motion, double elapsed)
{
    const double duration = motion.duration();
    if (!std::isfinite(duration) || duration <= 0 || !(elapsed < duration))
        return 1;
    if (!(elapsed > 0))
        return 0;
    const double f = elapsed / duration;
    if (motion.reduced)
        return f;
    if (motion.eased)
        return f < 0.5 ? 4 * f * f * f : 1 - std::pow(-2 * f + 2, 3) / 2;
    if (!(motion.response > 0) || !(motion.damping > 0))
        return f;
    // The spring runs on its own time (speed scales it) and what is left of
    // its settling at the end is spread evenly, so it lands on 1 exactly.
    const double speed = motion.speed > 0 ? motion.speed : 1;
    const double settle = duration * speed;
    const double rest = springStep(motion.response, motion.damping, settle);
    return springStep(motion.response, motion.damping, elapsed * speed) + (1 - rest) * f;
}

IslandFrameAnimator::IslandFrameAnimator(Clock& clock)
    : m_clock(clock)
{
}

void IslandFrameAnimator::start(const ScreenRect& from, const ScreenRect& to, const IslandMotion& motion, double at,
                                const ScreenInfo& screen, Update update, Completion completion)
{
    Q_UNUSED(screen) // every screen ticks at the same rate here
    cancel();
    m_from = from;
    m_to = to;
    m_motion = motion;
    m_start = at;
    m_duration = motion.duration();
    m_update = std::move(update);
    m_completion = std::move(completion);
    m_ticks.repeat(m_clock, frameInterval, [this] { tick(); });
}

void IslandFrameAnimator::cancel()
{
    ++m_generation;
    m_ticks.cancel();
    m_update = nullptr;
    m_completion = nullptr;
}

void IslandFrameAnimator::tick()
{
    const std::uint64_t generation = m_generation;
    const double elapsed = m_clock.monotonicSeconds() - m_start;
    const bool done = !(elapsed < m_duration);
    if (!done) {
        const double progress = islandMotionProgress(m_motion, elapsed);
        if (m_update)
            m_update(NotchGeometry::interpolatedTopAnchoredFrame(m_from, m_to, progress));
        return;
    }
    // The last frame is the target itself, with no rounding of the blend.
    m_ticks.cancel();
    Update update = std::move(m_update);
    Completion completion = std::move(m_completion);
    m_update = nullptr;
    m_completion = nullptr;
    if (update)
        update(m_to);
    // The update may have started or cancelled a transition of its own.
    if (generation == m_generation && completion)
        completion();
}

} // namespace tarvio
