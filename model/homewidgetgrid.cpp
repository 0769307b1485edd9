#include "model/homewidgetgrid.h"

#include "platform/base/saturating.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tarvio::HomeWidgetGridGeometry {

qint64 columnCount(double availableWidth, qint64 requested, double preferredCardWidth)
{
    const double w = (std::isnan(availableWidth) || availableWidth < 1 ? 1.0 : availableWidth) + 10;
    const qint64 maximum = std::clamp<qint64>(saturatingInt(w / 190), 1, 4);
    const double card = std::isnan(preferredCardWidth) || preferredCardWidth < 180 ? 180.0 : preferredCardWidth;
    const qint64 preferred = std::max<qint64>(saturatingInt(w / (card + 10)), 1);
    return requested > 0 ? std::min(requested, maximum) : std::min(preferred, maximum);
}

Placements placements(const QList<HomeWidgetSize>& sizes, qint64 columns, double width, double baseHeight,
                      double spacing)
{
    Placements result;
    const qint64 cols = std::max<qint64>(columns, 1);
    if (sizes.isEmpty())
        return result;
    const double cw = std::max((width - double(cols - 1) * spacing) / double(cols), 1.0);
    std::set<std::pair<qint64, qint64>> occupied; // (row, column)
    const auto fits = [&](qint64 row, qint64 col, qint64 w, qint64 h) {
        for (qint64 r = row; r < row + h; ++r)
            for (qint64 c = col; c < col + w; ++c)
                if (occupied.count({r, c}))
                    return false;
        return true;
    };
    for (const HomeWidgetSize& size : sizes) {
        const qint64 w = std::clamp<qint64>(size.columns, 1, cols);
        const qint64 h = std::clamp<qint64>(size.rows, 1, 4);
        qint64 row = 0;
        qint64 col = 0;
        for (;; ++row) {
            bool found = false;
            for (col = 0; col <= cols - w; ++col)
                if ((found = fits(row, col, w, h)))
                    break;
            if (found)
                break;
        }
        for (qint64 r = row; r < row + h; ++r)
            for (qint64 c = col; c < col + w; ++c)
                occupied.insert({r, c});
        const QRectF frame(double(col) * (cw + spacing), double(row) * (baseHeight + spacing),
                           double(w) * cw + double(w - 1) * spacing, double(h) * baseHeight + double(h - 1) * spacing);
        result.frames.append(frame);
        result.height = std::max(result.height, frame.y() + frame.height());
    }
    return result;
}

} // namespace tarvio::HomeWidgetGridGeometry
