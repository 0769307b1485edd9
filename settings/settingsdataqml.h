#pragma once

#include "settings/settingsdata.h"
#include "settings/pages/secondary/extendedsettings.h"
#include "settings/permissionspage.h"
#include "settings/systempages.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The About page's actions, set by the application with
// QmlInstance<SettingsDataActions>::set.
struct SettingsDataSingleton : QmlSingleton<SettingsDataActions> {
    Q_GADGET
    QML_FOREIGN(tarvio::SettingsDataActions)
    QML_NAMED_ELEMENT(SettingsData)
    QML_SINGLETON
};

// The system pages' rows and previews (QmlInstance<SystemPagesModel>::set).
struct SystemPagesSingleton : QmlSingleton<SystemPagesModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::SystemPagesModel)
    QML_NAMED_ELEMENT(SystemPages)
    QML_SINGLETON
};

// The Permissions page's rows (QmlInstance<PermissionsPageModel>::set).
struct PermissionsPageSingleton : QmlSingleton<PermissionsPageModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::PermissionsPageModel)
    QML_NAMED_ELEMENT(PermissionsPage)
    QML_SINGLETON
};

// The secondary pages' lists and switches
// (QmlInstance<ExtendedSettingsModel>::set).
struct ExtendedSettingsSingleton : QmlSingleton<ExtendedSettingsModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::ExtendedSettingsModel)
    QML_NAMED_ELEMENT(ExtendedSettings)
    QML_SINGLETON
};

} // namespace tarvio
