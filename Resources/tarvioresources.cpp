#include "Resources/tarvioresources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares a global function, so it must run outside any
// namespace.
static void initTarvioLocalizations()
{
    Q_INIT_RESOURCE(tarvio_localizations);
}

namespace tarvio {

void initResources()
{
    initTarvioLocalizations();
}

} // namespace tarvio
