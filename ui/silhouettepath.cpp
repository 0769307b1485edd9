#include "ui/silhouettepath.h"

#include "ui/notchsilhouette.h"

#include <QPainterPathStroker>

namespace tarvio {

QString SilhouettePath::path(double width, double height, double radius, bool attached, double shoulder,
                             bool continuousCorners) const
{
    return NotchSilhouette{radius, attached, shoulder, continuousCorners}.svgPath(width, height);
}

QString SilhouettePath::edge(double width, double height, double radius, bool attached, double shoulder,
                             bool continuousCorners, double line) const
{
    QPainterPathStroker stroker;
    stroker.setWidth(line);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(10);
    const QPainterPath outline = NotchSilhouette{radius, attached, shoulder, continuousCorners}.path(width, height);
    return toSvgPath(stroker.createStroke(outline.simplified()));
}

} // namespace tarvio
