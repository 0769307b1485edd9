#include "ui/settlingsize.h"

#include <algorithm>

namespace tarvio {

SettlingSize::SettlingSize(QObject* parent)
    : QObject(parent)
{
    m_still.setSingleShot(true);
    m_still.setInterval(120);
    connect(&m_still, &QTimer::timeout, this, [this] {
        setMoving(false);
        place();
    });
}

void SettlingSize::setWidth(double width)
{
    if (width == m_size.width())
        return;
    m_size.setWidth(width);
    changed();
}

void SettlingSize::setHeight(double height)
{
    if (height == m_size.height())
        return;
    m_size.setHeight(height);
    changed();
}

void SettlingSize::setHoldWidth(double width)
{
    if (width == m_hold.width())
        return;
    m_hold.setWidth(width);
    Q_EMIT sizeChanged();
    place();
}

void SettlingSize::setHoldHeight(double height)
{
    if (height == m_hold.height())
        return;
    m_hold.setHeight(height);
    Q_EMIT sizeChanged();
    place();
}

void SettlingSize::setResting(bool resting)
{
    if (resting == m_resting)
        return;
    m_resting = resting;
    Q_EMIT sizeChanged();
    place();
}

void SettlingSize::setCounting(bool counting)
{
    if (counting == m_counting)
        return;
    m_counting = counting;
    if (!counting) {
        m_still.stop();
        setMoving(false);
    }
    Q_EMIT countingChanged();
    place();
}

void SettlingSize::setInterval(int ms)
{
    if (ms == m_still.interval())
        return;
    m_still.setInterval(ms);
    Q_EMIT intervalChanged();
}

void SettlingSize::changed()
{
    Q_EMIT sizeChanged();
    if (m_counting) {
        setMoving(true);
        m_still.start();
    }
    place();
}

void SettlingSize::settle()
{
    setMoving(true);
    m_still.start();
    place();
}

void SettlingSize::setMoving(bool moving)
{
    if (moving == m_moving)
        return;
    m_moving = moving;
    Q_EMIT movingChanged();
}

void SettlingSize::place()
{
    const QSizeF size = m_resting && !m_moving
        ? m_size
        : QSizeF(std::max(m_size.width(), m_hold.width()), std::max(m_size.height(), m_hold.height()));
    if (size == m_laidOut)
        return;
    m_laidOut = size;
    Q_EMIT laidOutChanged();
}

} // namespace tarvio
