#include "app/gui/menubarmark.h"

#include <QPainter>
#include <QPainterPath>

namespace tarvio {

QImage menuBarMark(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = size / 64.0;
    // The drawing is given with y up from the bottom left; flip once.
    p.translate(0, size);
    p.scale(1, -1);
    QPainterPath square;
    square.addRoundedRect(QRectF(0, 0, size, size), 14 * u, 14 * u);
    p.fillPath(square, Qt::white);
    QPainterPath cut;
    cut.moveTo(0, 42 * u);
    cut.lineTo(64 * u, 42 * u);
    cut.lineTo(64 * u, 38 * u);
    cut.lineTo(50 * u, 38 * u);
    cut.lineTo(50 * u, 31 * u);
    cut.cubicTo(50 * u, 26 * u, 46 * u, 22 * u, 41 * u, 22 * u);
    cut.lineTo(23 * u, 22 * u);
    cut.cubicTo(18 * u, 22 * u, 14 * u, 26 * u, 14 * u, 31 * u);
    cut.lineTo(14 * u, 38 * u);
    cut.lineTo(0, 38 * u);
    cut.closeSubpath();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(cut, Qt::transparent);
    return image;
}

} // namespace tarvio
