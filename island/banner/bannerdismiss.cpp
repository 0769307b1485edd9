#include "island/banner/bannerdismiss.h"

#include <cmath>

namespace tarvio {

bool BannerDismissDrag::dismisses(double dx, double dy)
{
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return false;
    return dy <= -dismissDistance && std::abs(dy) > axisRatio * std::abs(dx);
}

void BannerDismissDrag::press(QPointF at)
{
    m_start = at;
    m_pressed = true;
    m_dragging = false;
}

void BannerDismissDrag::move(QPointF at)
{
    if (m_pressed && !m_dragging && std::hypot(at.x() - m_start.x(), at.y() - m_start.y()) >= minimumDistance)
        m_dragging = true;
}

bool BannerDismissDrag::release(QPointF at)
{
    move(at);
    const bool wasDragging = m_dragging;
    m_pressed = m_dragging = false;
    return wasDragging && dismisses(at.x() - m_start.x(), at.y() - m_start.y());
}

} // namespace tarvio
