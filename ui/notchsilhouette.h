#pragma once

#include <QPainterPath>
#include <QString>

namespace tarvio {

// The island's outline: hanging from the screen's top edge with concave
// shoulders that flare into it, or a free rounded rectangle when detached.
// Coordinates are the item's: top-left origin, y down.
struct NotchSilhouette {
    double radius = 12;
    bool attached = true;
    double shoulder = 0;
    bool continuousCorners = false;

    QPainterPath path(double width, double height) const;
    // The same outline as SVG path data, for Qt Quick Shapes.
    QString svgPath(double width, double height) const;
};

// A rounded rectangle whose corners ease into the straight edges with
// continuous curvature; where the corner does not fit, a circular one.
void addContinuousRoundedRect(QPainterPath& path, double x, double y, double w, double h, double radius);

// Writes any path as SVG path data (absolute commands, 3 decimals).
QString toSvgPath(const QPainterPath& path);

} // namespace tarvio
