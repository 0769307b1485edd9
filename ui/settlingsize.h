#pragma once

#include <QObject>
#include <QSizeF>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// A size in motion: `moving` from each change (while `counting`) until it
// has held still for `interval` ms, and the size to lay still content out
// at: the size itself at rest, never less than the held size while it or the
// window (`resting` false) moves, so nothing inside is laid out again at
// every frame. Worked out in one step per change, so `laidOut` never sees a
// new size before it counts as motion. A move changes the size at every
// frame; kept in C++, the bookkeeping runs no script.
class SettlingSize : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY sizeChanged FINAL)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY sizeChanged FINAL)
    Q_PROPERTY(double holdWidth READ holdWidth WRITE setHoldWidth NOTIFY sizeChanged FINAL)
    Q_PROPERTY(double holdHeight READ holdHeight WRITE setHoldHeight NOTIFY sizeChanged FINAL)
    Q_PROPERTY(bool resting READ resting WRITE setResting NOTIFY sizeChanged FINAL)
    // While false a change of size is not motion, and motion under way ends.
    Q_PROPERTY(bool counting READ counting WRITE setCounting NOTIFY countingChanged FINAL)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged FINAL)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged FINAL)
    Q_PROPERTY(double laidOutWidth READ laidOutWidth NOTIFY laidOutChanged FINAL)
    Q_PROPERTY(double laidOutHeight READ laidOutHeight NOTIFY laidOutChanged FINAL)

public:
    explicit SettlingSize(QObject* parent = nullptr);

    double width() const { return m_width; }
    double height() const { return m_height; }
    double holdWidth() const { return m_holdWidth; }
    double holdHeight() const { return m_holdHeight; }
    bool resting() const { return m_resting; }
    bool counting() const { return m_counting; }
    int interval() const { return m_still.interval(); }
    bool moving() const { return m_moving; }
    double laidOutWidth() const { return m_laidOut.width(); }
    double laidOutHeight() const { return m_laidOut.height(); }
    QSizeF laidOut() const { return m_laidOut; }

    void setWidth(double width) { moved(m_width, width); }
    void setHeight(double height) { moved(m_height, height); }
    void setHoldWidth(double width) { input(m_holdWidth, width); }
    void setHoldHeight(double height) { input(m_holdHeight, height); }
    void setResting(bool resting) { input(m_resting, resting); }
    void setCounting(bool counting);
    void setInterval(int ms);

    // Motion from now, whatever the size and even before `counting` follows
    // a change that is to start it.
    Q_INVOKABLE void settle();

Q_SIGNALS:
    void sizeChanged();
    void countingChanged();
    void intervalChanged();
    void movingChanged();
    void laidOutChanged();

private:
    template <typename T>
    bool assign(T& field, T value)
    {
        if (field == value)
            return false;
        field = value;
        Q_EMIT sizeChanged();
        return true;
    }
    // The size itself: motion, while counting.
    void moved(double& field, double value)
    {
        if (assign(field, value))
            m_counting ? settle() : place();
    }
    // What the layout is worked out from, besides the size.
    template <typename T>
    void input(T& field, T value)
    {
        if (assign(field, value))
            place();
    }
    void setMoving(bool moving);
    void place();
    double m_width = 0;
    double m_height = 0;
    double m_holdWidth = 0;
    double m_holdHeight = 0;
    QSizeF m_laidOut;
    bool m_resting = true;
    bool m_counting = true;
    bool m_moving = false;
    QTimer m_still;
};

} // namespace tarvio
