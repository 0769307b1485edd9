#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// A zone's small drawing for the settings' zone rows, the same one the
// layout palette's tiles carry. An unknown zone draws nothing.
class ZoneGlyphItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(WindowSnapGlyph)
    Q_PROPERTY(QString zone READ zone WRITE setZone NOTIFY zoneChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit ZoneGlyphItem(QQuickItem* parent = nullptr);
    QString zone() const { return m_zone; }
    void setZone(const QString& zone);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void zoneChanged();
    void colorChanged();

private:
    QString m_zone;
    QColor m_color = Qt::white;
};

} // namespace tarvio
