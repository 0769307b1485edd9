#pragma once

#include "features/tools/stopwatch.h"
#include "island/header/headerviewmodel.h"
#include "island/root/islandpanels.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The panel header's actions and popovers, set with QmlInstance<HeaderViewModel>::set.
struct IslandHeaderSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::HeaderViewModel)
    QML_NAMED_ELEMENT(IslandHeader)
    QML_SINGLETON
public:
    static HeaderViewModel* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlInstance<HeaderViewModel>::create(qml, js);
    }
};

// The one stopwatch, for the views that show it.
struct StopwatchSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::Stopwatch)
    QML_NAMED_ELEMENT(Stopwatch)
    QML_SINGLETON
public:
    static Stopwatch* create(QQmlEngine* qml, QJSEngine* js) { return QmlInstance<Stopwatch>::create(qml, js); }
};

} // namespace tarvio
