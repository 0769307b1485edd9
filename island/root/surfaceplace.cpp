#include "island/root/surfaceplace.h"

#include <cmath>

namespace tarvio {

void SurfacePlace::setTarget(QQuickItem* target)
{
    if (target == m_target)
        return;
    m_target = target;
    Q_EMIT targetChanged();
    place();
}

void SurfacePlace::setRect(const QRectF& rect)
{
    if (rect == m_rect)
        return;
    m_rect = rect;
    Q_EMIT rectChanged();
    place();
}

void SurfacePlace::place()
{
    if (!m_target)
        return;
    m_target->setPosition(QPointF(std::round(m_rect.x()), std::round(m_rect.y())));
    m_target->setSize(m_rect.size());
}

} // namespace tarvio
