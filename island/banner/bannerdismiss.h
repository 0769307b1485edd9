#pragma once

#include <QPointF>

namespace tarvio {

// The upward drag that throws a banner away. Decided once, when the drag
// ends, from its total translation (y grows downwards); a press that never
// moves 10 points is a click, not a drag.
class BannerDismissDrag {
public:
    static constexpr double minimumDistance = 10;
    static constexpr double dismissDistance = 28;
    static constexpr double axisRatio = 1.25;

    static bool dismisses(double dx, double dy);

    void press(QPointF at);
    void move(QPointF at);
    // True when the banner is to be dismissed.
    bool release(QPointF at);
    void cancel() { m_pressed = m_dragging = false; }
    bool dragging() const { return m_dragging; }

private:
    QPointF m_start;
    bool m_pressed = false;
    bool m_dragging = false;
};

} // namespace tarvio
