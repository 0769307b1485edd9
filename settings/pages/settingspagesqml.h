#pragma once

#include "settings/pages/featurespage.h"
#include "settings/pages/settingssidebar.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The sidebar and the Features page as Tarvio.Settings singletons, set with
// QmlInstance<...>::set by whoever builds them.
struct SettingsSidebarSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::SettingsSidebarModel)
    QML_NAMED_ELEMENT(SettingsSidebarModel)
    QML_SINGLETON
public:
    static SettingsSidebarModel* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlInstance<SettingsSidebarModel>::create(qml, js);
    }
};

struct FeaturesPageSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::FeaturesPageModel)
    QML_NAMED_ELEMENT(FeaturesPageModel)
    QML_SINGLETON
public:
    static FeaturesPageModel* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlInstance<FeaturesPageModel>::create(qml, js);
    }
};

} // namespace tarvio
