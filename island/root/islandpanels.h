#pragma once

#include "features/system/camerastate.h"
#include "features/system/audio/hudstate.h"
#include "features/system/screenlockstate.h"
#include "island/state/appmodel.h"
#include "ui/qmlinstance.h"
#include "island/panel/quicksettings.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The expanded island's panels as singletons of Tarvio.Island; the
// composition root builds them and sets the instances.
// The model as the island's views see it, set with QmlInstance<AppModel>::set.
struct IslandAppModelSingleton : QmlSingleton<AppModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::AppModel)
    QML_NAMED_ELEMENT(AppModel)
    QML_SINGLETON
};

struct QuickSettingsSingleton : QmlSingleton<QuickSettingsModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::QuickSettingsModel)
    QML_NAMED_ELEMENT(QuickSettings)
    QML_SINGLETON
};

// The features' states, each set with QmlInstance<T>::set.
// A part of the model for a view shown without the program's instances
// (a window tested on its own): taken from the model singleton.
template <typename T, typename Part>
T* modelPart(QQmlEngine* qml, QJSEngine* js, Part part)
{
    if (!QmlInstance<T>::get())
        if (AppModel* model = QmlInstance<AppModel>::get()) {
            T* p = &part(*model);
            QJSEngine::setObjectOwnership(p, QJSEngine::CppOwnership);
            return p;
        }
    return QmlInstance<T>::create(qml, js);
}

struct HudSingleton : QmlSingleton<HudState> {
    Q_GADGET
    QML_FOREIGN(tarvio::HudState)
    QML_NAMED_ELEMENT(Hud)
    QML_SINGLETON
};

struct CameraSingleton : QmlSingleton<CameraState> {
    Q_GADGET
    QML_FOREIGN(tarvio::CameraState)
    QML_NAMED_ELEMENT(Camera)
    QML_SINGLETON
};

struct ScreenLockSingleton : QmlSingleton<ScreenLockState> {
    Q_GADGET
    QML_FOREIGN(tarvio::ScreenLockState)
    QML_NAMED_ELEMENT(ScreenLock)
    QML_SINGLETON
};

} // namespace tarvio
