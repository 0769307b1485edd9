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

// The outline's path data for a Shape's PathSvg, worked out once per frame
// when the window polishes its items: a surface in motion changes its width,
// height, radius and shoulder one after the other, and a binding would build
// the path again after each. Polished before the frame syncs, the shape
// still takes up this frame's path in this frame. `edge` > 0 gives the band
// of that width along the outline; while not `needed`, the path is empty.
class SilhouetteOutline : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY inputChanged)
    Q_PROPERTY(bool attached READ attached WRITE setAttached NOTIFY inputChanged)
    Q_PROPERTY(double shoulder READ shoulder WRITE setShoulder NOTIFY inputChanged)
    Q_PROPERTY(bool continuousCorners READ continuousCorners WRITE setContinuousCorners NOTIFY inputChanged)
    Q_PROPERTY(double edge READ edge WRITE setEdge NOTIFY inputChanged)
    Q_PROPERTY(bool needed READ needed WRITE setNeeded NOTIFY inputChanged)
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
public:
    explicit SilhouetteOutline(QQuickItem* parent = nullptr);
    double radius() const { return m_radius; }
    bool attached() const { return m_attached; }
    double shoulder() const { return m_shoulder; }
    bool continuousCorners() const { return m_continuousCorners; }
    double edge() const { return m_edge; }
    bool needed() const { return m_needed; }
    QString path() const { return m_path; }
    void setRadius(double radius) { change(m_radius, radius); }
    void setAttached(bool attached) { change(m_attached, attached); }
    void setShoulder(double shoulder) { change(m_shoulder, shoulder); }
    void setContinuousCorners(bool continuous) { change(m_continuousCorners, continuous); }
    void setEdge(double edge) { change(m_edge, edge); }
    void setNeeded(bool needed) { change(m_needed, needed); }

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    void componentComplete() override;

Q_SIGNALS:
    void inputChanged();
    void pathChanged();

private:
    template <typename T>
    void change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT inputChanged();
        schedule();
    }
    void schedule();
    void rebuild();
    double m_radius = 12;
    bool m_attached = true;
    double m_shoulder = 0;
    bool m_continuousCorners = false;
    double m_edge = 0;
    bool m_needed = true;
    bool m_dirty = true;
    QString m_path;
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
