#pragma once

#include "model/homewidget.h"

#include <QList>
#include <QRectF>

namespace tarvio {

// Column count and first-fit placement of the home grid; pure.
namespace HomeWidgetGridGeometry {

// 1…4 columns; `requested` of 0 or less means automatic.
qint64 columnCount(double availableWidth, qint64 requested, double preferredCardWidth);

struct Placements {
    QList<QRectF> frames; // origin top left, y down, one per size
    double height = 0;
};
Placements placements(const QList<HomeWidgetSize>& sizes, qint64 columns, double width, double baseHeight,
                      double spacing);

} // namespace HomeWidgetGridGeometry

} // namespace tarvio
