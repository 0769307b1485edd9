#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// Places an item at a rectangle in one step: on whole pixels (a software
// renderer copies pictures there, and filters every pixel between), its
// width and height set together, so what follows its size sees each frame's
// size once, never a new width beside the old height.
class SurfacePlace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(QRectF rect READ rect WRITE setRect NOTIFY rectChanged FINAL)
public:
    using QObject::QObject;
    QQuickItem* target() const { return m_target; }
    void setTarget(QQuickItem* target);
    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect);

Q_SIGNALS:
    void targetChanged();
    void rectChanged();

private:
    void place();
    QPointer<QQuickItem> m_target;
    QRectF m_rect;
};

} // namespace tarvio
