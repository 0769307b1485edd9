#include "settings/settingswindowsize.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

namespace {

// Raised to the floor first, then lowered to the ceiling.
double clampUpThenDown(double value, double low, double high)
{
    if (!std::isfinite(value))
        value = low;
    return std::min(std::max(value, low), high);
}

} // namespace

SettingsWindowSize settingsWindowSize(const std::optional<ScreenRect>& visibleFrame)
{
    const ScreenRect frame = visibleFrame.value_or(ScreenRect{0, 0, 1200, 900});
    SettingsWindowSize out;
    out.width = clampUpThenDown(frame.width - 40, 700, 1029);
    out.height = clampUpThenDown(frame.height - 50, 620, 760);
    out.minimumWidth = std::min(out.width, 820.0);
    out.minimumHeight = std::min(out.height, 620.0);
    return out;
}

} // namespace tarvio
