#pragma once

#include "features/windows/spacesservice.h"
#include "model/islandcontext.h"

#include <memory>

namespace tarvio {

class Desktops;
class SpacesCardModel;

// The windows area: the window manager's desktops as Spaces, which the
// system area's banners and the shell's Space keys use, and the Spaces
// card's view-model.
class WindowsModule {
public:
    // Without desktops there are no Spaces.
    struct Platform {
        Desktops* desktops = nullptr;
    };

    WindowsModule(IslandContext& island, Platform platform);
    ~WindowsModule();

    // Null without desktops.
    SpacesService* spaces() { return m_spaces.get(); }
    SpacesCardModel& spacesCard() { return *m_card; }
    // The views' instance (QmlInstance<SpacesCardModel>::set).
    void publish();

private:
    std::unique_ptr<DesktopSpaces> m_spaces;
    std::unique_ptr<SpacesCardModel> m_card;
};

} // namespace tarvio
