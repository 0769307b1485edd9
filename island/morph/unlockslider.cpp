#include "island/morph/unlockslider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvio::morph {
namespace {

constexpr double snapResponse = 0.32;
constexpr double snapDamping = 0.82;

double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

} // namespace

double UnlockSlider::travel(double width) { return std::max(finiteOr(width, 0) - height, 1.0); }

double UnlockSlider::progress(double width) const { return std::clamp(m_offset / travel(width), 0.0, 1.0); }

void UnlockSlider::press(double startX)
{
    m_pressed = true;
    m_began = false;
    m_startX = finiteOr(startX, startZone + 1);
    m_snapFrom = 0;
}

void UnlockSlider::move(double dx, double dy, double width)
{
    if (!m_pressed)
        return;
    dx = finiteOr(dx, 0);
    dy = finiteOr(dy, 0);
    if (!m_began) {
        if (std::hypot(dx, dy) < minimumDistance)
            return;
        m_began = true;
    }
    if (!m_dragging && m_startX > startZone)
        return;
    m_dragging = true;
    m_offset = std::clamp(dx, 0.0, travel(width));
}

UnlockSlider::Release UnlockSlider::release(double width)
{
    m_pressed = false;
    m_began = false;
    if (m_dragging && m_offset >= unlockFraction * travel(width)) {
        m_dragging = false;
        return Release::unlock;
    }
    m_dragging = false;
    return Release::snapBack;
}

void UnlockSlider::beginSnapBack(bool reduceMotion)
{
    if (reduceMotion || m_offset <= 0) {
        m_offset = 0;
        m_snapFrom = 0;
        return;
    }
    m_snapFrom = m_offset;
}

bool UnlockSlider::advanceSnapBack(double seconds)
{
    if (m_snapFrom <= 0)
        return false;
    const double t = finiteOr(seconds, 0);
    if (t >= springSettleTime(snapResponse, snapDamping)) {
        m_offset = 0;
        m_snapFrom = 0;
        return false;
    }
    // The knob may swing a little past the start; the capsule clips it.
    m_offset = std::max(m_snapFrom * (1 - springProgress(snapResponse, snapDamping, t)), -knobInset);
    return true;
}

QString UnlockSlider::knobSymbol(double progress)
{
    return QString::fromLatin1(progress > openLockFraction ? "lock.open.fill" : "hand.point.up.left.fill");
}

double UnlockSlider::labelOpacity(double progress) { return (1 - std::clamp(progress, 0.0, 1.0)) * 0.48; }

QString UnlockSlider::accessibilityValue(double progress)
{
    return QString::number(int(std::clamp(progress, 0.0, 1.0) * 100)) + QLatin1Char('%');
}

double springProgress(double response, double damping, double t)
{
    if (!(t > 0))
        return 0;
    if (!(response > 0))
        return 1;
    const double w0 = 2 * std::numbers::pi / response;
    const double z = std::clamp(damping, 0.0, 1.0);
    if (z >= 1)
        return 1 - std::exp(-w0 * t) * (1 + w0 * t);
    const double wd = w0 * std::sqrt(1 - z * z);
    return 1 - std::exp(-z * w0 * t) * (std::cos(wd * t) + z * w0 / wd * std::sin(wd * t));
}

double springSettleTime(double response, double damping)
{
    if (!(response > 0))
        return 0;
    const double w0 = 2 * std::numbers::pi / response;
    const double z = std::clamp(damping, 0.05, 1.0);
    // The envelope of the swing falls below 0.1 %.
    return std::log(1000.0 * (z >= 1 ? 8 : 1 / std::sqrt(1 - z * z))) / (z * w0);
}

} // namespace tarvio::morph
