#include "island/banner/textmeasure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace tarvio {

double FontMetricsMeasure::width(const QString& text, double size, Weight weight) const
{
    if (text.isEmpty())
        return 0;
    QFont font = QGuiApplication::font();
    // Sizes are logical pixels, as everywhere in the island.
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInchY();
    font.setPointSizeF(std::max(0.1, size * 72.0 / dpi));
    font.setWeight(weight == Weight::bold ? QFont::Bold : weight == Weight::semibold ? QFont::DemiBold : QFont::Medium);
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace tarvio
