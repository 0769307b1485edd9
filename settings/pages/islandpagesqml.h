#pragma once

#include "settings/pages/general/generalpage.h"
#include "settings/pages/notch/behaviorpage.h"
#include "settings/pages/notch/tabspage.h"
#include "settings/pages/notch/homepage.h"
#include "settings/pages/notch/appearancepage.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The island's settings pages as Tarvio.Settings singletons, set with
// QmlInstance<...>::set by whoever builds them.
struct GeneralPageSingleton : QmlSingleton<GeneralPageModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::GeneralPageModel)
    QML_NAMED_ELEMENT(GeneralPageModel)
    QML_SINGLETON
};

struct BehaviorPageSingleton : QmlSingleton<BehaviorPageModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::BehaviorPageModel)
    QML_NAMED_ELEMENT(BehaviorPageModel)
    QML_SINGLETON
};

struct TabsPageSingleton : QmlSingleton<TabsPageModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::TabsPageModel)
    QML_NAMED_ELEMENT(TabsPageModel)
    QML_SINGLETON
};

struct HomePageSingleton : QmlSingleton<HomePageModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::HomePageModel)
    QML_NAMED_ELEMENT(HomePageModel)
    QML_SINGLETON
};

struct AppearancePageSingleton : QmlSingleton<AppearancePageModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::AppearancePageModel)
    QML_NAMED_ELEMENT(AppearancePageModel)
    QML_SINGLETON
};

} // namespace tarvio
