#pragma once

#include "island/guide/permissionguide.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The permission guide as the PermissionGuide singleton of Tarvio.Island;
// the composition root sets the instance before the island loads.
struct PermissionGuideSingleton : QmlSingleton<PermissionGuide> {
    Q_GADGET
    QML_FOREIGN(tarvio::PermissionGuide)
    QML_NAMED_ELEMENT(PermissionGuide)
    QML_SINGLETON
};

} // namespace tarvio
