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

    double width() const { return m_size.width(); }
    double height() const { return m_size.height(); }
    double holdWidth() const { return m_hold.width(); }
    double holdHeight() const { return m_hold.height(); }
    bool resting() const { return m_resting; }
    bool counting() const { return m_counting; }
    int interval() const { return m_still.interval(); }
    bool moving() const { return m_moving; }
    double laidOutWidth() const { return m_laidOut.width(); }
    double laidOutHeight() const { return m_laidOut.height(); }
    QSizeF laidOut() const { return m_laidOut; }

    void setWidth(double width);
    void setHeight(double height);
    void setHoldWidth(double width);
    void setHoldHeight(double height);
    void setResting(bool resting);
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
    void changed();
    void setMoving(bool moving);
    void place();
    QSizeF m_size;
    QSizeF m_hold;
    QSizeF m_laidOut;
    bool m_resting = true;
    bool m_counting = true;
    bool m_moving = false;
    QTimer m_still;
};

} // namespace tarvio
