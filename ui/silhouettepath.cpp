#include "ui/silhouettepath.h"

#include "ui/notchsilhouette.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace tarvio {

QString SilhouettePath::path(double width, double height, double radius, bool attached, double shoulder,
                             bool continuousCorners) const
{
    return NotchSilhouette{radius, attached, shoulder, continuousCorners}.svgPath(width, height);
}

QString SilhouettePath::edge(double width, double height, double radius, bool attached, double shoulder,
                             bool continuousCorners, double line) const
{
    QPainterPathStroker stroker;
    stroker.setWidth(line);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(10);
    const QPainterPath outline = NotchSilhouette{radius, attached, shoulder, continuousCorners}.path(width, height);
    return toSvgPath(stroker.createStroke(outline.simplified()));
}

SilhouetteOutline::SilhouetteOutline(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void SilhouetteOutline::schedule()
{
    m_dirty = true;
    // Outside a window nothing polishes: the path follows at once.
    if (!isComponentComplete())
        return;
    if (window())
        polish();
    else
        rebuild();
}

void SilhouetteOutline::rebuild()
{
    m_dirty = false;
    const QString path = !m_needed ? QString()
        : m_edge > 0
        ? SilhouettePath{}.edge(width(), height(), m_radius, m_attached, m_shoulder, m_continuousCorners, m_edge)
        : SilhouettePath{}.path(width(), height(), m_radius, m_attached, m_shoulder, m_continuousCorners);
    if (path == m_path)
        return;
    m_path = path;
    Q_EMIT pathChanged();
}

void SilhouetteOutline::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        schedule();
}

void SilhouetteOutline::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && m_dirty)
        schedule();
}

void SilhouetteOutline::componentComplete()
{
    QQuickItem::componentComplete();
    // Made with its first values, the path is there before the first frame.
    rebuild();
}

void SilhouetteOutline::updatePolish()
{
    if (m_dirty)
        rebuild();
}

SmoothSilhouette::SmoothSilhouette(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QSGNode* SmoothSilhouette::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data)
{
    // Qt still paints a hidden painted item whose size changes: a hidden
    // outline that follows a moving surface would paint the whole surface
    // at every frame for nothing. The painting waits until it shows.
    if (!isVisible()) {
        m_stale = true;
        return old;
    }
    m_stale = false;
    return QQuickPaintedItem::updatePaintNode(old, data);
}

void SmoothSilhouette::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && m_stale)
        update();
}

void SmoothSilhouette::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(NotchSilhouette{m_radius, m_attached, m_shoulder, m_continuousCorners}.path(width(), height()),
                      m_color);
}

} // namespace tarvio
