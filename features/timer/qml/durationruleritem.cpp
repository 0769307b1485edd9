#include "features/timer/qml/durationruleritem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tarvio {

namespace {

const QColor tint(255, 159, 10);

QColor withAlpha(QColor c, double a)
{
    c.setAlphaF(std::clamp(a, 0.0, 1.0));
    return c;
}

} // namespace

DurationRulerItem::DurationRulerItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &DurationRulerItem::secondsChanged, this, &DurationRulerItem::needleChanged);
}

void DurationRulerItem::setSeconds(double s)
{
    if (s == m_seconds)
        return;
    m_seconds = s;
    Q_EMIT secondsChanged();
    update();
}

void DurationRulerItem::setLabelFont(const QFont& f)
{
    m_font = f;
    Q_EMIT labelFontChanged();
    update();
}

double DurationRulerItem::needlePosition() const
{
    return m_drag.livePosition().value_or(ruler::position(m_seconds));
}

void DurationRulerItem::dragChanged(double translation)
{
    const ruler::Drag::Step step = m_drag.change(translation, m_seconds);
    if (step.tick)
        Q_EMIT markCrossed();
    Q_EMIT needleChanged();
    update();
    if (step.seconds != m_seconds)
        Q_EMIT edited(step.seconds);
}

void DurationRulerItem::dragEnded()
{
    m_drag.end();
    Q_EMIT needleChanged();
    update();
}

void DurationRulerItem::paint(QPainter* painter)
{
    const double w = width();
    if (w <= 0)
        return;
    const double h = w / 2;
    const double pos = needlePosition();
    // Drawn into a layer first, so the fade at both ends masks all of it.
    QImage layer(QSize(std::ceil(w), std::ceil(height())) * painter->device()->devicePixelRatioF(),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(painter->device()->devicePixelRatioF());
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 1; i <= static_cast<int>(ruler::maxPosition); ++i) {
        const double x = h + (i - pos) * ruler::markSpacing;
        if (x < 0 || x > w || std::abs(x - h) < 2)
            continue;
        const bool major = ruler::isMajorMark(i);
        const QColor c = i <= pos ? withAlpha(tint, ruler::countedMarkOpacity(h - x)) : withAlpha(Qt::white, 0.14);
        p.setPen(QPen(c, major ? 1.8 : 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, major ? 31 : 36), QPointF(x, major ? 56 : 53));
    }
    p.setFont(m_font);
    const auto& values = ruler::labelledValues();
    for (std::size_t i = 1; i < values.size(); ++i) {
        const double x = h + (ruler::position(values[i]) - pos) * ruler::markSpacing;
        if (x < 0 || x > w)
            continue;
        p.setPen(ruler::labelIsCurrent(values[i], m_seconds) ? withAlpha(Qt::white, 0.88) : withAlpha(tint, 0.6));
        p.drawText(QRectF(x - 30, 11.5 - 10, 60, 20), Qt::AlignCenter, ruler::labelText(values[i]));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 0.88));
    p.drawRoundedRect(QRectF(h - 1, 40 - 15.5, 2, 31), 1, 1);
    QPainterPath pointer;
    pointer.moveTo(h, 56.5);
    pointer.lineTo(h + 4, 61.5);
    pointer.lineTo(h - 4, 61.5);
    pointer.closeSubpath();
    p.fillPath(pointer, withAlpha(tint, 0.88));
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient fade(0, 0, w, 0);
    fade.setColorAt(0, Qt::transparent);
    fade.setColorAt(0.22, Qt::white);
    fade.setColorAt(0.78, Qt::white);
    fade.setColorAt(1, Qt::transparent);
    p.fillRect(QRectF(0, 0, w, height()), fade);
    p.end();
    painter->drawImage(QPointF(0, 0), layer);
}

} // namespace tarvio
