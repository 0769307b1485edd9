#pragma once

#include <QColor>
#include <QObject>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// The island's outline as SVG path data for Qt Quick Shapes.
class SilhouettePath : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString path(double width, double height, double radius, bool attached, double shoulder,
                             bool continuousCorners) const;
    // The outline's edge as a band `line` wide centred on it, to be filled
    // (Qt Quick Shapes strokes take no gradient).
    Q_INVOKABLE QString edge(double width, double height, double radius, bool attached, double shoulder,
                             bool continuousCorners, double line) const;
};

// The outline filled with one colour, its edges smoothed by the painter as
// it fills: a surface at rest gets smooth edges without a multisampled pass
// of the whole shape, which a software rasteriser pays dearly for.
class SmoothSilhouette : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY outlineChanged)
    Q_PROPERTY(bool attached READ attached WRITE setAttached NOTIFY outlineChanged)
    Q_PROPERTY(double shoulder READ shoulder WRITE setShoulder NOTIFY outlineChanged)
    Q_PROPERTY(bool continuousCorners READ continuousCorners WRITE setContinuousCorners NOTIFY outlineChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY outlineChanged)
public:
    explicit SmoothSilhouette(QQuickItem* parent = nullptr);
    double radius() const { return m_radius; }
    bool attached() const { return m_attached; }
    double shoulder() const { return m_shoulder; }
    bool continuousCorners() const { return m_continuousCorners; }
    QColor color() const { return m_color; }
    void setRadius(double radius) { change(m_radius, radius); }
    void setAttached(bool attached) { change(m_attached, attached); }
    void setShoulder(double shoulder) { change(m_shoulder, shoulder); }
    void setContinuousCorners(bool continuous) { change(m_continuousCorners, continuous); }
    void setColor(const QColor& color) { change(m_color, color); }
    void paint(QPainter* painter) override;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

Q_SIGNALS:
    void outlineChanged();

private:
    template <typename T>
    void change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT outlineChanged();
        update();
    }
    double m_radius = 12;
    bool m_attached = true;
    double m_shoulder = 0;
    bool m_continuousCorners = false;
    QColor m_color = Qt::black;
    bool m_stale = false;
};

} // namespace tarvio
