#pragma once

#include "settings/pages/featurespage.h"
#include "settings/pages/settingssidebar.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The sidebar and the Features page as Tarvio.Settings singletons, set with
// QmlInstance<...>::set by whoever builds them.
struct SettingsSidebarSingleton : QmlSingleton<SettingsSidebarModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::SettingsSidebarModel)
    QML_NAMED_ELEMENT(SettingsSidebarModel)
    QML_SINGLETON
};

struct FeaturesPageSingleton : QmlSingleton<FeaturesPageModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::FeaturesPageModel)
    QML_NAMED_ELEMENT(FeaturesPageModel)
    QML_SINGLETON
};

} // namespace tarvio
