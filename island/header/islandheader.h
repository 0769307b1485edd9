#pragma once

#include "island/header/headerviewmodel.h"
#include "island/root/islandpanels.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The panel header's actions and popovers, set with QmlInstance<HeaderViewModel>::set.
struct IslandHeaderSingleton : QmlSingleton<HeaderViewModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::HeaderViewModel)
    QML_NAMED_ELEMENT(IslandHeader)
    QML_SINGLETON
};

} // namespace tarvio
