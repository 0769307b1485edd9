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
struct AppModelSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::AppModel)
    QML_NAMED_ELEMENT(AppModel)
    QML_SINGLETON
public:
    static AppModel* create(QQmlEngine* qml, QJSEngine* js) { return QmlInstance<AppModel>::create(qml, js); }
};

// The window's shell, the controls' bindings and the alert sound rows, each
// set by the application with QmlInstance<T>::set.
struct SettingsShellSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::SettingsShell)
    QML_NAMED_ELEMENT(SettingsShell)
    QML_SINGLETON
public:
    static SettingsShell* create(QQmlEngine* qml, QJSEngine* js) { return QmlInstance<SettingsShell>::create(qml, js); }
};

struct SettingsBindingsSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::SettingsBindings)
    QML_NAMED_ELEMENT(SettingsBindings)
    QML_SINGLETON
public:
    static SettingsBindings* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlInstance<SettingsBindings>::create(qml, js);
    }
};

struct AlertSoundsSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::SettingsAlertSounds)
    QML_NAMED_ELEMENT(AlertSounds)
    QML_SINGLETON
public:
    static SettingsAlertSounds* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlInstance<SettingsAlertSounds>::create(qml, js);
    }
};

} // namespace tarvio
