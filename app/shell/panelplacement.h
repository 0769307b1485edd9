#pragma once

#include "app/shell/notchgeometry.h"

#include <optional>

namespace tarvio {

// The live-activity kinds the placement distinguishes.
enum class PlacementActivity { music, keyboard, timer, stopwatch, recording, recognition, awake, meeting };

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
    std::optional<PlacementActivity> otherActivityHover;
    std::optional<PlacementActivity> activeMiniActivity;
    bool hasExtraMiniActivities = false;
    bool hasLiveActivity = false;
    double compactActivitySurfaceWidth = 0;
    double compactActivityPreviewWidth = 0;
    double extraMiniBadgeWidth = 0;
    double expandedContentHeight = 0;
    bool attached = true;
    bool notchApproach = false;
    // settings
    double panelWidth = 820;
    bool minimalInterface = false;
    double minimalScale = 1;
    double idlePillScale = 1;
    double verticalOffset = 0;
    double closedHeightAdjustment = 0;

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
