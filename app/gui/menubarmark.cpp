#include "app/gui/menubarmark.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tarvio {

namespace {

const QColor rimColor(18, 18, 20, 215);

double rimWidth(int size) { return std::max(1.0, size / 18.0); }

} // namespace

QImage menuBarMark(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Room for the rim inside the image.
    const double rim = rimWidth(size);
    const double inner = size - 2 * rim;
    const double u = inner / 64.0;
    // The drawing is given with y up from the bottom left; flip once.
    p.translate(rim, size - rim);
    p.scale(1, -1);
    QPainterPath square;
    square.addRoundedRect(QRectF(0, 0, inner, inner), 14 * u, 14 * u);
    QPainterPath cut;
    cut.moveTo(-1, 42 * u);
    cut.lineTo(64 * u + 1, 42 * u);
    cut.lineTo(64 * u + 1, 38 * u);
    cut.lineTo(50 * u, 38 * u);
    cut.lineTo(50 * u, 31 * u);
    cut.cubicTo(50 * u, 26 * u, 46 * u, 22 * u, 41 * u, 22 * u);
    cut.lineTo(23 * u, 22 * u);
    cut.cubicTo(18 * u, 22 * u, 14 * u, 26 * u, 14 * u, 31 * u);
    cut.lineTo(14 * u, 38 * u);
    cut.lineTo(-1, 38 * u);
    cut.closeSubpath();
    const QPainterPath mark = square.subtracted(cut);
    // The rim is drawn first and half covered by the fill, so the white
    // keeps its full shape and the dark edge lies outside it.
    p.strokePath(mark, QPen(rimColor, 2 * rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(mark, Qt::white);
    return image;
}

QImage withContrastRim(const QImage& light)
{
    if (light.isNull())
        return light;
    const QImage source = light.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage shadow(source.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        // The glyph's own shape in the rim colour.
        QPainter p(&shadow);
        p.drawImage(0, 0, source);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), rimColor);
    }
    const int r = std::max(1, int(std::lround(std::min(source.width(), source.height()) / 16.0)));
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            if (dx * dx + dy * dy <= r * r)
                p.drawImage(dx, dy, shadow);
        }
    }
    p.drawImage(0, 0, source);
    return out;
}

} // namespace tarvio
