#pragma once

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace tarvio {

// A rectangle in screen space: points, origin at the bottom left of the
// primary screen, y growing upwards. The island's geometry is computed in
// this space; ScreenSpace converts to Qt's top-left coordinates only where a
// window is touched.
struct ScreenRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double minX() const { return x; }
    double maxX() const { return x + width; }
    double minY() const { return y; }
    double maxY() const { return y + height; }
    double midX() const { return x + width / 2; }
    double midY() const { return y + height / 2; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    // Half-open on the far edges, like the platform's point test.
    bool contains(double px, double py) const { return px >= x && px < maxX() && py >= y && py < maxY(); }
    bool intersects(const ScreenRect& o) const
    {
        return !isEmpty() && !o.isEmpty() && x < o.maxX() && o.x < maxX() && y < o.maxY() && o.y < maxY();
    }
    bool operator==(const ScreenRect&) const = default;
};

struct ScreenPoint {
    double x = 0;
    double y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The one converter between screen space (y up from the primary's bottom
// left), window-server space (y down from the primary's top left) and Qt's
// global coordinates (y down from the virtual desktop's origin).
struct ScreenSpace {
    QRectF primary; // the primary screen in Qt coordinates

    double primaryBottom() const { return primary.y() + primary.height(); }

    ScreenRect fromQt(const QRectF& r) const
    {
        return {r.x() - primary.x(), primaryBottom() - (r.y() + r.height()), r.width(), r.height()};
    }
    QRectF toQt(const ScreenRect& r) const
    {
        return {r.x + primary.x(), primaryBottom() - r.maxY(), r.width, r.height};
    }
    ScreenPoint pointFromQt(const QPointF& p) const { return {p.x() - primary.x(), primaryBottom() - p.y()}; }
    QPointF pointToQt(const ScreenPoint& p) const { return {p.x + primary.x(), primaryBottom() - p.y}; }

    // Window-server space: same origin as the primary's top left, y down.
    ScreenRect serverFromQt(const QRectF& r) const
    {
        return {r.x() - primary.x(), r.y() - primary.y(), r.width(), r.height()};
    }
};

} // namespace tarvio
