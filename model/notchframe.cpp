#include "model/notchframe.h"

#include "platform/base/saturating.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

ScreenRect NotchFrame::notchRect() const
{
    return {centerX - notchWidth / 2, screenFrame.maxY() - notchHeight, notchWidth, notchHeight + 1};
}

ScreenRect NotchFrame::closedActivityZone(bool attached, double verticalOffset, double closedHeightAdjustment) const
{
    const double width = attached ? notchWidth + 120 : 290;
    const double base = attached ? notchHeight : 34;
    const double height = std::max(base + clampFinite(closedHeightAdjustment, -6, 6, 0), 1.0);
    const double offset = std::isfinite(verticalOffset) ? std::clamp(verticalOffset, -20.0, 20.0) : 0.0;
    const double gap = attached ? 0.0 : std::max(notchHeight + 8, 10.0) + offset;
    return {centerX - width / 2, screenFrame.maxY() - height - gap, width, height + 1};
}

} // namespace tarvio
