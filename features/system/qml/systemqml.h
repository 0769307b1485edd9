#pragma once

#include "features/system/hudstate.h"
#include "features/system/qml/systemcards.h"
#include "features/system/qml/volumepanel.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The system area's instances as singletons of Tarvio.System, set by
// SystemModule::publish (the volume panel's by the composition root).
struct SystemCardsSingleton : QmlSingleton<SystemCards> {
    Q_GADGET
    QML_FOREIGN(tarvio::SystemCards)
    QML_NAMED_ELEMENT(SystemCards)
    QML_SINGLETON
};

struct SystemHudSingleton : QmlSingleton<HudState> {
    Q_GADGET
    QML_FOREIGN(tarvio::HudState)
    QML_NAMED_ELEMENT(Hud)
    QML_SINGLETON
};

// The header's volume popover; VolumePanel is the view that shows it.
struct VolumePanelSingleton : QmlSingleton<VolumePanelModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::VolumePanelModel)
    QML_NAMED_ELEMENT(SystemVolume)
    QML_SINGLETON
};

} // namespace tarvio
