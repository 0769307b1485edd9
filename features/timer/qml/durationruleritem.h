#pragma once

#include "features/timer/durationruler.h"

#include <QFont>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// The tape-measure scale of the custom timer: marks slide under a fixed
// needle as the user drags. The caller stores what `edited` hands it.
class DurationRulerItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(DurationRulerScale)
    Q_PROPERTY(double seconds READ seconds WRITE setSeconds NOTIFY secondsChanged)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY labelFontChanged)
    Q_PROPERTY(double needlePosition READ needlePosition NOTIFY needleChanged)

public:
    explicit DurationRulerItem(QQuickItem* parent = nullptr);
    double seconds() const { return m_seconds; }
    void setSeconds(double s);
    QFont labelFont() const { return m_font; }
    void setLabelFont(const QFont& f);
    double needlePosition() const;

    // A drag's horizontal translation since it began, and its end.
    Q_INVOKABLE void dragChanged(double translation);
    Q_INVOKABLE void dragEnded();

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void secondsChanged();
    void labelFontChanged();
    void needleChanged();
    void edited(double seconds);
    void markCrossed();

private:
    double m_seconds = 900;
    QFont m_font;
    ruler::Drag m_drag;
};

} // namespace tarvio
