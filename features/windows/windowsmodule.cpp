#include "features/windows/windowsmodule.h"

#include "features/windows/qml/spacescardmodel.h"
#include "ui/qmlinstance.h"

namespace tarvio {

WindowsModule::WindowsModule(IslandContext& island, Platform platform)
    : m_spaces(platform.desktops ? std::make_unique<DesktopSpaces>(*platform.desktops) : nullptr)
    , m_card(std::make_unique<SpacesCardModel>(island))
{
}

WindowsModule::~WindowsModule()
{
    if (QmlInstance<SpacesCardModel>::get() == m_card.get())
        QmlInstance<SpacesCardModel>::set(nullptr);
}

void WindowsModule::publish() { QmlInstance<SpacesCardModel>::set(m_card.get()); }

} // namespace tarvio
