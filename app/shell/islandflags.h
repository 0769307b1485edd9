#pragma once

#include "platform/screenrect.h"

#include <optional>

namespace tarvio {

// The island's presentation state as the shell reads it from the model.
struct IslandFlags {
    bool isExpanded = false;
    bool collapsingExpanded = false;
    bool collapsingMediaPreview = false;
    bool onboardingOpen = false;
    bool banner = false;
    bool hud = false;
    bool mediaHoverOpen = false;
    bool keyboardUnlockOpen = false;
    bool otherActivityHover = false;
    bool transientInteraction = false;
    bool notchApproach = false;
    bool hasLiveActivity = false;
    bool attached = true;
    bool screenIsLocked = false;
    bool islandHidden = false;
    bool commandPaletteOpen = false;
    bool isPinned = false;
    bool whatsNewOpen = false;
    // Set while a mini activity is active.
    std::optional<ScreenRect> activityZone;
};

} // namespace tarvio
