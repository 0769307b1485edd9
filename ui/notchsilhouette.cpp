#include "ui/notchsilhouette.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

namespace {

// A continuous corner reaches this many radii along each edge.
constexpr double cornerExtent = 1.52866483;

double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

} // namespace

void addContinuousRoundedRect(QPainterPath& path, double x, double y, double w, double h, double radius)
{
    if (!(w > 0) || !(h > 0))
        return;
    double r = std::max(0.0, finiteOr(radius, 0));
    const double half = std::min(w, h) / 2;
    // No room for the eased corner: a plain circular one, at most a capsule.
    const bool eased = r * cornerExtent <= half;
    if (!eased)
        r = std::min(r, half);
    const double e = eased ? cornerExtent * r : r;
    const double l = x;
    const double t = y;
    const double rr = x + w;
    const double b = y + h;
    // Every corner is drawn clockwise (y down), so outlines added beside it
    // unite under the winding rule. The tables give the top-right corner in
    // radii from the corner point; sx, sy mirror it.
    const auto corner = [&](double cx, double cy, double sx, double sy, bool fromHorizontal) {
        const auto pt = [&](double along, double down) { return QPointF(cx - sx * along * r, cy + sy * down * r); };
        const auto cubic = [&](double a1, double d1, double a2, double d2, double a3, double d3) {
            if (fromHorizontal)
                path.cubicTo(pt(a1, d1), pt(a2, d2), pt(a3, d3));
            else
                path.cubicTo(pt(d1, a1), pt(d2, a2), pt(d3, a3));
        };
        if (eased) {
            cubic(1.08849323, 0, 0.86840689, 0, 0.63149399, 0.07491100);
            cubic(0.37282392, 0.16905899, 0.16905899, 0.37282392, 0.07491100, 0.63149399);
            cubic(0, 0.86840689, 0, 1.08849323, 0, cornerExtent);
        } else {
            constexpr double k = 0.55228475; // cubic quarter circle
            cubic(1 - k, 0, 0, 1 - k, 0, 1);
        }
    };
    path.moveTo(l + e, t);
    path.lineTo(rr - e, t);
    corner(rr, t, 1, 1, true); // top right, from the top edge
    path.lineTo(rr, b - e);
    corner(rr, b, 1, -1, false); // bottom right, from the right edge
    path.lineTo(l + e, b);
    corner(l, b, -1, -1, true); // bottom left, from the bottom edge
    path.lineTo(l, t + e);
    corner(l, t, -1, 1, false); // top left, from the left edge
    path.closeSubpath();
}

QPainterPath NotchSilhouette::path(double width, double height) const
{
    QPainterPath p;
    const double W = finiteOr(width, 0);
    const double H = finiteOr(height, 0);
    if (!(W > 0) || !(H > 0))
        return p;
    const double wanted = std::max(0.0, finiteOr(radius, 0));
    if (!attached) {
        addContinuousRoundedRect(p, 0, 0, W, H, wanted);
        return p;
    }
    const double r = std::min(H * 0.5, wanted);
    const double s = std::min(W * 0.25, std::max(0.0, finiteOr(shoulder, 0)));
    if (!continuousCorners) {
        p.moveTo(0, 0);
        p.lineTo(W, 0);
        p.quadTo(W - s, 0, W - s, s);
        p.lineTo(W - s, H - r);
        p.quadTo(W - s, H, W - s - r, H);
        p.lineTo(s + r, H);
        p.quadTo(s, H, s, H - r);
        p.lineTo(s, s);
        p.quadTo(s, 0, 0, 0);
        p.closeSubpath();
        return p;
    }
    // The body with eased corners, its top corners squared off, and the
    // shoulder band: one outline filled with the winding rule.
    p.setFillRule(Qt::WindingFill);
    addContinuousRoundedRect(p, s, 0, W - 2 * s, H, r);
    p.addRect(QRectF(s, 0, W - 2 * s, std::max(s, H - 2 * r)));
    p.moveTo(0, 0);
    p.lineTo(W, 0);
    p.quadTo(W - s, 0, W - s, s);
    p.lineTo(s, s);
    p.quadTo(s, 0, 0, 0);
    p.closeSubpath();
    return p;
}

QString NotchSilhouette::svgPath(double width, double height) const { return toSvgPath(path(width, height)); }

QString toSvgPath(const QPainterPath& path)
{
    QString out;
    const auto n = [](double v) { return QString::number(v, 'f', 3); };
    const int count = path.elementCount();
    QPointF start;
    QPointF last;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        if (e.isMoveTo()) {
            out += QStringLiteral("M%1 %2").arg(n(e.x), n(e.y));
            start = last = e;
        } else if (e.isLineTo()) {
            out += QStringLiteral("L%1 %2").arg(n(e.x), n(e.y));
            last = e;
        } else if (e.isCurveTo() && i + 2 < count) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            out += QStringLiteral("C%1 %2 %3 %4 %5 %6").arg(n(e.x), n(e.y), n(c2.x), n(c2.y), n(end.x), n(end.y));
            last = end;
            i += 2;
        }
        // A subpath that came back to its start is closed, so strokes join.
        const bool subpathEnds = i + 1 >= count || path.elementAt(i + 1).isMoveTo();
        if (subpathEnds && !e.isMoveTo() && last == start)
            out += QStringLiteral(" Z");
    }
    return out;
}

} // namespace tarvio
