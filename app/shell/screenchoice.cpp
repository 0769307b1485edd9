#include "app/shell/screenchoice.h"

namespace tarvio {

std::optional<std::size_t> chooseScreen(const std::vector<ScreenInfo>& screens, std::uint32_t displayID)
{
    if (screens.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (displayID != 0 && screens[i].displayID == displayID)
            return i;
    }
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (screens[i].safeAreaTop > 0)
            return i;
    }
    return 0;
}

} // namespace tarvio
