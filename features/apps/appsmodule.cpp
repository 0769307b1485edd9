#include "features/apps/appsmodule.h"

namespace tarvio {

AppsModule::AppsModule(Clock& clock, QStringList dataFolders)
    : m_catalog(std::move(dataFolders), clock)
    , m_calendar(m_catalog, clock)
{
}

} // namespace tarvio
