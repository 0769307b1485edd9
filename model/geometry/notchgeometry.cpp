#include "model/geometry/notchgeometry.h"

#include "model/settingsfields.h"
#include "model/tarviosettings.h"
#include "platform/base/saturating.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

IslandSizing IslandSizing::from(const TarvioSettings& s)
{
    IslandSizing z;
    z.panelWidth = s.panelWidth;
    z.minimalScale = s.minimalInterface ? s.minimalScale : 1;
    z.idleScale = s.idlePillScale;
    z.verticalOffset = s.verticalOffset;
    z.closedHeightAdjustment = s.closedHeightAdjustment;
    return z.normalised();
}

IslandSizing IslandSizing::normalised() const
{
    // The settings table's bounds, so the island never restates them.
    static const SettingsField& minimal = *settingsField("minimalScale");
    static const SettingsField& idle = *settingsField("idlePillScale");
    static const SettingsField& offset = *settingsField("verticalOffset");
    static const SettingsField& height = *settingsField("closedHeightAdjustment");
    IslandSizing z = *this;
    // Outside the minimal interface the scale is 1, so that is its fallback too.
    z.minimalScale = std::isfinite(minimalScale) ? boundedNumber(minimal, minimalScale) : 1;
    z.idleScale = boundedNumber(idle, idleScale);
    z.verticalOffset = boundedNumber(offset, verticalOffset);
    z.closedHeightAdjustment = boundedNumber(height, closedHeightAdjustment);
    return z;
}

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
        notchWidth = plainNotchWidth;
        notchHeight = plainNotchHeight;
        centerX = screen.frame.midX();
        hasNotch = false;
    }
}

double NotchGeometry::topGap(bool attached, double verticalOffset) const
{
    if (attached)
        return 0;
    return std::max(notchHeight + 8, 10.0) + verticalOffset;
}

double NotchGeometry::openWidth(double panelWidth, bool attached, double minimalScale) const
{
    const double wanted = attached ? std::max(942.0, panelWidth) + 25 : std::max(354.0, panelWidth);
    const double available = screenFrame.width - screenMargin;
    const double smallest = baseWidth(attached) + liveActivityExtension;
    return std::min(std::max(smallest, std::min(available, wanted) * minimalScale), std::max(1.0, available));
}

ScreenRect NotchGeometry::canvasFrame() const
{
    const double w = std::min(screenFrame.width, 1520.0);
    const double h = std::min(screenFrame.height, 760.0);
    return {centerX - w / 2, screenFrame.maxY() - h, w, h};
}

ScreenRect NotchGeometry::windowFrame(const FrameOptions& o) const
{
    const IslandSizing& z = o.sizing;
    const double w0 = baseWidth(o.attached);
    const double h0 = baseHeight(o.attached);
    const double gap = topGap(o.attached, z.verticalOffset);

    double width = 0;
    double height = 0;
    if (o.expanded) {
        width = openWidth(z.panelWidth, o.attached, z.minimalScale);
        const double e = o.attached ? 6 : 0;
        height = std::min(std::max(screenFrame.height - gap - 16, 1.0),
                          std::max(h0 + e + o.contentHeight * z.minimalScale, 1.0));
    } else {
        if (o.attached && hasNotch && !o.hasActivity) {
            // The pill covers the notch exactly.
            width = notchWidth;
            height = std::max(notchHeight, 1.0);
        } else {
            const double s = o.hasActivity ? 1 : z.idleScale;
            width = w0 * s;
            height = std::max(h0 * s + z.closedHeightAdjustment, 1.0);
        }
        if (o.hasActivity) {
            width += liveActivityExtension;
        } else if (o.approaching) {
            width += approachWidth;
            height += approachHeight;
        }
    }
    return {centerX - width / 2, screenFrame.maxY() - height - gap, width, height};
}

ScreenRect NotchGeometry::notchRect() const
{
    return {centerX - notchWidth / 2, screenFrame.maxY() - notchHeight, notchWidth, notchHeight + 1};
}

ScreenRect NotchGeometry::closedActivityZone(bool attached, const IslandSizing& sizing) const
{
    FrameOptions o;
    o.hasActivity = true;
    o.attached = attached;
    o.sizing = sizing;
    ScreenRect zone = windowFrame(o);
    zone.height += 1;
    return zone;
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
