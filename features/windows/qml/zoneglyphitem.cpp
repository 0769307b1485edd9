#include "features/windows/qml/zoneglyphitem.h"

#include "features/windows/qml/snappalettewindow.h"

#include <QPainter>

namespace tarvio {

ZoneGlyphItem::ZoneGlyphItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setImplicitSize(18, 16);
    setAntialiasing(true);
}

void ZoneGlyphItem::setZone(const QString& zone)
{
    if (zone == m_zone)
        return;
    m_zone = zone;
    Q_EMIT zoneChanged();
    update();
}

void ZoneGlyphItem::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void ZoneGlyphItem::paint(QPainter* painter)
{
    if (const auto zone = windowSnapZoneFromRawValue(m_zone))
        paintZoneGlyph(*painter, QRectF(0, 0, width(), height()), *zone, m_color);
}

} // namespace tarvio
