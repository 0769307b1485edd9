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
        ? QSizeF(m_width, m_height)
        : QSizeF(std::max(m_width, m_holdWidth), std::max(m_height, m_holdHeight));
    if (size == m_laidOut)
        return;
    m_laidOut = size;
    Q_EMIT laidOutChanged();
}

} // namespace tarvio
