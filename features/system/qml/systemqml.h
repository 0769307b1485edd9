#pragma once

#include "features/system/audio/hudstate.h"
#include "features/system/qml/systemcards.h"
#include "features/system/qml/systempanels.h"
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

// The header's battery popover, the level display and the "Connections"
// settings content.
struct BatteryPanelSingleton : QmlSingleton<BatteryPanelModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::BatteryPanelModel)
    QML_NAMED_ELEMENT(BatteryPanelInfo)
    QML_SINGLETON
};

struct LevelHudSingleton : QmlSingleton<LevelHudModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::LevelHudModel)
    QML_NAMED_ELEMENT(LevelHudInfo)
    QML_SINGLETON
};

struct ConnectionSettingsSingleton : QmlSingleton<ConnectionSettingsModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::ConnectionSettingsModel)
    QML_NAMED_ELEMENT(ConnectionSettingsInfo)
    QML_SINGLETON
};

} // namespace tarvio
