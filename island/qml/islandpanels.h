#pragma once

#include "model/appmodel.h"
#include "ui/qmlinstance.h"
#include "ui/quicksettings.h"
#include "ui/volumepanel.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The expanded island's panels as singletons of Tarvio.Island; the
// composition root builds them and sets the instances.
// The model as the island's views see it, set with QmlInstance<AppModel>::set.
struct IslandAppModelSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::AppModel)
    QML_NAMED_ELEMENT(AppModel)
    QML_SINGLETON
public:
    static AppModel* create(QQmlEngine* qml, QJSEngine* js) { return QmlInstance<AppModel>::create(qml, js); }
};

struct QuickSettingsSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::QuickSettingsModel)
    QML_NAMED_ELEMENT(QuickSettings)
    QML_SINGLETON
public:
    static QuickSettingsModel* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlInstance<QuickSettingsModel>::create(qml, js);
    }
};

struct VolumePanelSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::VolumePanelModel)
    QML_NAMED_ELEMENT(VolumePanel)
    QML_SINGLETON
public:
    static VolumePanelModel* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlInstance<VolumePanelModel>::create(qml, js);
    }
};

} // namespace tarvio
