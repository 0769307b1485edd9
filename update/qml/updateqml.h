#pragma once

#include "ui/qmlinstance.h"
#include "update/updatesettingsrow.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The update block of the About page, as the singleton UpdateSettings.
struct UpdateSettingsSingleton : QmlSingleton<UpdateSettingsRow> {
    Q_GADGET
    QML_FOREIGN(tarvio::UpdateSettingsRow)
    QML_NAMED_ELEMENT(UpdateSettings)
    QML_SINGLETON
};

} // namespace tarvio
