#pragma once

#include "model/geometry/notchgeometry.h"
#include "model/miniactivity.h"

#include <optional>

namespace tarvio {

// What the placement reads of the model and the settings.
struct PlacementState {
    bool isExpanded = false;
    bool onboardingOpen = false;
    struct Banner {
        double width = 0;            // from the banner layout
        double heightBelowNotch = 0; // or the absolute height
        bool absoluteHeight = false;
        bool isSpaceChange = false;
        bool hasCapsLockState = false;
    };
    std::optional<Banner> banner;
    bool volumeHUD = false;
    bool brightnessHUD = false;
    bool mediaHoverOpen = false;
    bool mediaPreviewMixerOpen = false;
    bool keyboardUnlockOpen = false;
    std::optional<MiniActivity> otherActivityHover;
    std::optional<MiniActivity> activeMiniActivity;
    bool hasExtraMiniActivities = false;
    bool hasLiveActivity = false;
    double compactActivitySurfaceWidth = 0;
    double compactActivityPreviewWidth = 0;
    double extraMiniBadgeWidth = 0;
    double expandedContentHeight = 0;
    bool attached = true;
    bool notchApproach = false;
    IslandSizing sizing;

    bool open() const { return isExpanded || onboardingOpen; }
    bool hud() const { return volumeHUD || brightnessHUD; }
};

struct PanelPlacement {
    ScreenRect surface;
    double cornerRadius = 12;
    bool allCornersRounded = false; // floating: all four, attached: the bottom two
    int motionPhase = 2;
    bool justOpened = false;
    bool justClosed = false;
};

// Decides the surface rectangle, corner radius and motion phase of one
// placement. `currentSurface` is where the surface is now.
PanelPlacement placePanel(const NotchGeometry& geometry, const PlacementState& state, bool panelWasExpanded,
                          const ScreenRect& currentSurface);

} // namespace tarvio
