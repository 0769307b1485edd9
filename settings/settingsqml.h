#pragma once

#include "model/appmodel.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The model as the settings views see it: the AppModel singleton of
// Tarvio.Settings, set with QmlInstance<AppModel>::set.
struct AppModelSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::AppModel)
    QML_NAMED_ELEMENT(AppModel)
    QML_SINGLETON
public:
    static AppModel* create(QQmlEngine* qml, QJSEngine* js) { return QmlInstance<AppModel>::create(qml, js); }
};

} // namespace tarvio
