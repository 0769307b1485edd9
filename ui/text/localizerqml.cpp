#include "ui/text/localizerqml.h"

#include "Resources/tarvioresources.h"
#include "model/localizer.h"

#include <QQmlEngine>

namespace tarvio {

void registerLocalizerQml(LocalizerBridge* bridge)
{
    initResources();
    qmlRegisterSingletonInstance("Tarvio.Text", 1, 0, "Localizer", bridge);
}

} // namespace tarvio
