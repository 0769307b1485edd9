#include "features/shelf/shelfmodule.h"

#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

namespace tarvio {

ShelfModule::ShelfModule(Clock& clock, IslandContext& island)
    : m_shelf(clock, island,
              FileShelf::Host{
                  .activeTab = [&island] { return island.activeTab(); },
                  .setTransientInteraction = [&island](bool on) { island.setTransientInteraction(on); },
                  .changed = {},
              })
{
    island.addContentSection(m_shelf);
}

void ShelfModule::publish() { QmlInstance<FileShelf>::set(&m_shelf); }

} // namespace tarvio
