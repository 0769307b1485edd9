#include "app/shell/notchgeometry.h"

#include "platform/base/saturating.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

NotchGeometry::NotchGeometry(const ScreenInfo& screen)
{
    screenFrame = screen.frame;
    const auto& left = screen.auxiliaryTopLeft;
    const auto& right = screen.auxiliaryTopRight;
    if (screen.safeAreaTop > 0 && left && right && right->minX() > left->maxX()) {
        notchWidth = right->minX() - left->maxX();
        notchHeight = screen.safeAreaTop;
        centerX = (left->maxX() + right->minX()) / 2;
        hasNotch = true;
    } else {
        notchWidth = 170;
        notchHeight = 30;
        centerX = screen.frame.midX();
        hasNotch = false;
    }
}

double NotchGeometry::topGap(bool attached, double verticalOffset) const
{
    if (attached)
        return 0;
    return std::max(notchHeight + 8, 10.0) + clampFinite(verticalOffset, -20, 20, 0);
}

ScreenRect NotchGeometry::canvasFrame() const
{
    const double w = std::min(screenFrame.width, 1520.0);
    const double h = std::min(screenFrame.height, 760.0);
    return {centerX - w / 2, screenFrame.maxY() - h, w, h};
}

ScreenRect NotchGeometry::windowFrame(const FrameOptions& o) const
{
    const double w0 = o.attached ? notchWidth : 170;
    const double h0 = o.attached ? notchHeight : 34;
    const double gap = topGap(o.attached, o.verticalOffset);
    const double sw = screenFrame.width;
    const double sh = screenFrame.height;

    double width = 0;
    double height = 0;
    if (o.expanded) {
        const double wanted = o.attached ? std::max(942.0, o.preferredWidth) + 25 : std::max(o.preferredWidth, 354.0);
        const double g = std::min(sw - 32, wanted);
        const double m = clampFinite(o.minimalScale, 0.65, 1, 1);
        width = std::min(std::max(sw - 32, 1.0), std::max(w0 + 120, g * m));
        const double e = o.attached ? 6 : 0;
        height = std::min(std::max(sh - gap - 16, 1.0), std::max(h0 + e + o.contentHeight * m, 1.0));
    } else {
        if (o.attached && hasNotch && !o.hasActivity) {
            width = notchWidth;
            height = std::max(notchHeight, 1.0);
        } else {
            const double s = o.hasActivity ? 1 : clampFinite(o.idleScale, 0.7, 1.4, 1);
            const double adj = clampFinite(o.closedHeightAdjustment, -6, 6, 0);
            width = w0 * s;
            height = std::max(h0 * s + adj, 1.0);
        }
        if (o.hasActivity) {
            width += 120;
        } else if (o.approaching) {
            width += 24;
            height += 5;
        }
    }
    return {centerX - width / 2, screenFrame.maxY() - height - gap, width, height};
}

ScreenRect NotchGeometry::interpolatedTopAnchoredFrame(const ScreenRect& from, const ScreenRect& to, double progress)
{
    double o = 1;
    double v = 1;
    if (std::isfinite(progress)) {
        o = clampFinite(progress, 0, 1, 1);
        v = clampFinite(progress, 0, 1.12, 1);
    }
    const double width = std::max(from.width + (to.width - from.width) * o, 1.0);
    const double height = std::max(from.height + (to.height - from.height) * v, 1.0);
    const double midX = from.midX() + (to.midX() - from.midX()) * o;
    const double top = from.maxY() + (to.maxY() - from.maxY()) * v;
    return {midX - width / 2, top - height, width, height};
}

double ExpandedPanelReveal::opacity(double height, double targetHeight, double closedHeight)
{
    double f = height - closedHeight;
    const double span = targetHeight - closedHeight;
    if (span >= 1)
        f /= span;
    f = clampFinite(f, 0, 1, 0);
    const double u = clampFinite((f - 0.25) / 0.75, 0, 1, 0);
    return u * u * (3 - 2 * u);
}

} // namespace tarvio
