#pragma once

#include "island/state/appmodel.h"
#include "settings/controls/alertsoundrow.h"
#include "settings/controls/settingsbindings.h"
#include "settings/settingswindow.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The model as the settings views see it: the AppModel singleton of
// Tarvio.Settings, set with QmlInstance<AppModel>::set.
struct AppModelSingleton : QmlSingleton<AppModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::AppModel)
    QML_NAMED_ELEMENT(AppModel)
    QML_SINGLETON
};

// The window's shell, the controls' bindings and the alert sound rows, each
// set by the application with QmlInstance<T>::set.
struct SettingsShellSingleton : QmlSingleton<SettingsShell> {
    Q_GADGET
    QML_FOREIGN(tarvio::SettingsShell)
    QML_NAMED_ELEMENT(SettingsShell)
    QML_SINGLETON
};

struct SettingsBindingsSingleton : QmlSingleton<SettingsBindings> {
    Q_GADGET
    QML_FOREIGN(tarvio::SettingsBindings)
    QML_NAMED_ELEMENT(SettingsBindings)
    QML_SINGLETON
};

struct AlertSoundsSingleton : QmlSingleton<SettingsAlertSounds> {
    Q_GADGET
    QML_FOREIGN(tarvio::SettingsAlertSounds)
    QML_NAMED_ELEMENT(AlertSounds)
    QML_SINGLETON
};

} // namespace tarvio
