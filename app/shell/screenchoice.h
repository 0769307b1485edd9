#pragma once

#include "platform/screens.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvio {

// The island's screen: the one the settings name, else the first with a
// camera housing, else the primary (the list is primary first). Placement,
// visibility and the battery glow all use this one rule.
std::optional<std::size_t> chooseScreen(const std::vector<ScreenInfo>& screens, std::uint32_t displayID);

} // namespace tarvio
