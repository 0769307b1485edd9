#include "island/morph/morphvalues.h"

#include <algorithm>
#include <cmath>

namespace tarvio::morph {
namespace {

double unit(double v)
{
    if (!std::isfinite(v))
        return v > 0 ? 1 : 0;
    return std::clamp(v, 0.0, 1.0);
}

double smoothstep(double c) { return c * c * (3 - 2 * c); }

} // namespace

double heightGain(std::optional<MiniActivity> activity)
{
    if (!activity)
        return 165;
    switch (*activity) {
    case MiniActivity::music: return 165;
    case MiniActivity::keyboard: return 125;
    case MiniActivity::timer: return 113;
    case MiniActivity::stopwatch: return 113;
    case MiniActivity::recording: return 107;
    case MiniActivity::recognition: return 123;
    case MiniActivity::awake: return 113;
    case MiniActivity::meeting: return 71;
    }
    return 165;
}

ClosedSize closedSize(bool attached, double notchWidth, double notchHeight)
{
    if (!attached)
        return {};
    return {notchWidth, notchHeight};
}

double progress(double height, double closedHeight, double gain)
{
    const double r = (height - closedHeight - 5) / gain;
    return std::isnan(r) ? 0 : unit(r);
}

RowRule rowRule(MiniActivity activity)
{
    if (activity == MiniActivity::keyboard)
        return {120, 24};
    return {120, 0};
}

Morph morphValues(double progress, double width, const ClosedSize& closed, bool hasLiveActivity, RowRule rule)
{
    Morph m;
    const double r = std::isnan(progress) ? 0 : unit(progress);
    const double w = std::isfinite(width) ? std::max(width, 0.0) : 0;
    m.progress = r;
    m.rowProgress = std::min(r / 0.62, 1.0);
    m.rowTopPadding = m.rowProgress * std::max(closed.height, 36.0);
    m.detailsOpacity = smoothstep(unit((r - 0.48) / 0.52));
    m.growth = unit((r - 0.52) / 0.48);
    m.rowWidth = std::min(w, closed.width + (hasLiveActivity ? rule.liveExtra : rule.idleExtra));
    m.sideInset = std::max((w - m.rowWidth) / 2, 0.0) + 16;
    m.controlsEnabled = r > 0.8;
    return m;
}

Look look(MiniActivity activity, double growth)
{
    const double d = unit(growth);
    Look l;
    l.circleSize = 34 * d;
    l.circleOpacity = 0.14 * d;
    l.companionWidth = 30 + 14 * d;
    l.companionHeight = 36 + 16 * d;
    l.artworkSize = 29 + 16 * d;
    l.artworkRadius = 6 + 3 * d;
    l.detailsOffset = (1 - d) * 7;
    switch (activity) {
    case MiniActivity::timer:
        // Symbol (or companion) leading, the countdown trailing.
        l.leadingSize = 16 + 6 * d;
        l.trailingSize = 14 + 8 * d;
        l.trailingBox = 44 + 46 * d;
        break;
    case MiniActivity::stopwatch:
        // The running time leads, the symbol trails.
        l.leadingSize = 16 + 6 * d;
        l.leadingBox = 44 + 46 * d;
        l.trailingSize = 16 + 6 * d;
        break;
    case MiniActivity::awake:
        l.leadingSize = 16 + 6 * d;
        l.trailingSize = 16 + 6 * d;
        l.trailingBox = 44 + 56 * d;
        l.detailsOffset = 0;
        break;
    case MiniActivity::keyboard:
        l.leadingSize = 16 + 4 * d;
        l.leadingBox = 64;
        l.trailingSize = 12 + 3 * d;
        l.trailingBox = 90;
        l.detailsOffset = (1 - d) * 6;
        break;
    case MiniActivity::music:
    case MiniActivity::recording:
    case MiniActivity::recognition:
    case MiniActivity::meeting:
        l.leadingSize = 16 + 6 * d;
        l.trailingSize = 11 + 4 * d;
        l.trailingBox = 44 + 46 * d;
        break;
    }
    return l;
}

} // namespace tarvio::morph
