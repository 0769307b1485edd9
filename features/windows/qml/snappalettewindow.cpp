#include "features/windows/qml/snappalettewindow.h"

#include "features/windows/windowsnapservice.h"
#include "ui/notchsilhouette.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

namespace tarvio {

void paintZoneGlyph(QPainter& p, const QRectF& box, WindowSnapZone zone, const QColor& color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outline = box.adjusted(1, 1, -1, -1);
    QPainterPath frame;
    addContinuousRoundedRect(frame, outline.x(), outline.y(), outline.width(), outline.height(), 3);
    p.setPen(QPen(color, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    const QRectF inner = outline.adjusted(3, 3, -3, -3);
    const UnitFrame u = unitFrame(zone);
    QPainterPath fill;
    addContinuousRoundedRect(fill, inner.x() + u.x * inner.width(), inner.y() + u.y * inner.height(),
                             u.width * inner.width(), u.height * inner.height(), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(fill);
    p.restore();
}

void paintPalette(QPainter& p, const PaletteLayout& layout, std::optional<WindowSnapZone> selected,
                  const QColor& accent)
{
    p.setRenderHint(QPainter::Antialiasing);
    const NotchSilhouette shape{28, true, 0, false};
    p.fillPath(shape.path(layout.panel.width, layout.panel.height), Qt::black);
    for (const auto& [zone, tile] : layout.tiles) {
        // Screen space (y up) to the panel's top-left coordinates.
        const QRectF r(tile.x - layout.panel.x, layout.panel.maxY() - tile.maxY(), tile.width, tile.height);
        const bool lit = selected == zone;
        QPainterPath plate;
        addContinuousRoundedRect(plate, r.x(), r.y(), r.width(), r.height(), 11);
        p.fillPath(plate, lit ? accent : QColor(255, 255, 255, int(255 * 0.08)));
        const QRectF glyph(r.center().x() - 13.5, r.center().y() - 9.5, 27, 19);
        paintZoneGlyph(p, glyph, zone, lit ? QColor(Qt::white) : QColor(255, 255, 255, int(255 * 0.65)));
    }
}

SnapPaletteWindow::SnapPaletteWindow(WindowSnapService& service) : m_service(service)
{
    setTitle(QStringLiteral("Tarvio layout palette"));
    setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
             Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint | Qt::Tool);
    QSurfaceFormat f = format();
    f.setAlphaBufferSize(8);
    setFormat(f);
    QObject::connect(&service, &WindowSnapService::selectedZoneChanged, this, [this] { update(); });
}

void SnapPaletteWindow::showLayout(const PaletteLayout& layout, const ScreenSpace& space)
{
    m_layout = layout;
    setGeometry(space.toQt(layout.panel).toAlignedRect());
    // Without a compositor the corners beside the shape would show black.
    const NotchSilhouette shape{28, true, 0, false};
    setMask(QRegion(shape.path(layout.panel.width, layout.panel.height).toFillPolygon().toPolygon()));
    if (!isVisible())
        show();
    raise();
    update();
}

void SnapPaletteWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(QPoint(), size()), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_layout)
        paintPalette(p, *m_layout, m_service.selectedZone(), QColor(0x0a, 0x84, 0xff));
}

} // namespace tarvio
