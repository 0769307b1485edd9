#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// The island's outline as SVG path data for Qt Quick Shapes.
class SilhouettePath : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString path(double width, double height, double radius, bool attached, double shoulder,
                             bool continuousCorners) const;
    // The outline's edge as a band `line` wide centred on it, to be filled
    // (Qt Quick Shapes strokes take no gradient).
    Q_INVOKABLE QString edge(double width, double height, double radius, bool attached, double shoulder,
                             bool continuousCorners, double line) const;
};

} // namespace tarvio
