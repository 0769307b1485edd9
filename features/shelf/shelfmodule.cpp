#include "features/shelf/shelfmodule.h"

#include "features/shelf/qml/shelfviewmodel.h"
#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

namespace tarvio {

ShelfModule::ShelfModule(Clock& clock, IslandContext& island) : ShelfModule(clock, island, Platform{}) {}

ShelfModule::ShelfModule(Clock& clock, IslandContext& island, Platform platform)
    : m_shelf(clock, island,
              FileShelf::Host{
                  .activeTab = [&island] { return island.activeTab(); },
                  .setTransientInteraction = [&island](bool on) { island.setTransientInteraction(on); },
                  .changed = {},
              })
{
    island.addContentSection(m_shelf);
    m_view = std::make_unique<ShelfViewModel>(island, m_shelf, platform.fileChooser, platform.fileManager);
}

ShelfModule::~ShelfModule() = default;

void ShelfModule::publish()
{
    QmlInstance<FileShelf>::set(&m_shelf);
    QmlInstance<ShelfViewModel>::set(m_view.get());
}

} // namespace tarvio
