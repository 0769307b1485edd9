#include "app/gui/appmodelisland.h"

#include "island/state/appmodel.h"
#include "features/system/audio/hudstate.h"
#include "island/banner/bannerlayout.h"

namespace tarvio {

IslandFlags islandFlags(const AppModel& m)
{
    return {
        .isExpanded = m.isExpanded(),
        .collapsingExpanded = m.collapsingExpanded(),
        .collapsingMediaPreview = m.collapsingMediaPreview(),
        .onboardingOpen = m.onboardingOpen(),
        .banner = m.banner().has_value(),
        .hud = m.levelDisplayShowing(),
        .mediaHoverOpen = m.mediaHoverOpen(),
        .keyboardUnlockOpen = m.keyboardUnlockOpen(),
        .otherActivityHover = m.otherActivityHover().has_value(),
        .transientInteraction = m.transientInteraction(),
        .notchApproach = m.notchApproach(),
        .hasLiveActivity = m.hasLiveActivity(),
        .attached = m.isAttachedToEdge(),
        .screenIsLocked = m.screenIsLocked(),
        .islandHidden = m.islandHidden(),
        .commandPaletteOpen = m.commandPaletteOpen(),
        .isPinned = m.isPinned(),
        .whatsNewOpen = m.whatsNewOpen(),
        .activityZone = m.activeMiniActivity() ? std::optional(m.closedHoverZone(true)) : std::nullopt,
    };
}

PlacementState placementState(const AppModel& m, const HudState& hud)
{
    PlacementState s;
    s.isExpanded = m.isExpanded();
    s.onboardingOpen = m.onboardingOpen();
    if (const auto& banner = m.banner()) {
        PlacementState::Banner b;
        const BannerLayout layout = BannerLayout::forBanner(*banner, m);
        b.width = layout.width;
        b.heightBelowNotch = layout.fixedHeight.value_or(layout.contentHeight);
        b.absoluteHeight = layout.fixedHeight.has_value();
        b.isSpaceChange = banner->isSpaceChange;
        b.hasCapsLockState = banner->capsLockState.has_value();
        s.banner = b;
    }
    s.volumeHUD = hud.volumeHUD().has_value();
    s.brightnessHUD = hud.brightnessHUD().has_value();
    s.mediaHoverOpen = m.mediaHoverOpen();
    s.mediaPreviewMixerOpen = m.mediaPreviewMixerOpen();
    s.keyboardUnlockOpen = m.keyboardUnlockOpen();
    s.otherActivityHover = m.otherActivityHover();
    s.activeMiniActivity = m.activeMiniActivity();
    s.hasExtraMiniActivities = !m.extraMiniActivities().isEmpty();
    s.hasLiveActivity = m.hasLiveActivity();
    s.compactActivitySurfaceWidth = m.compactActivitySurfaceWidth();
    s.compactActivityPreviewWidth = m.compactActivityPreviewWidth();
    s.extraMiniBadgeWidth = m.extraMiniBadgeWidth();
    s.expandedContentHeight = m.expandedContentHeight();
    s.attached = m.isAttachedToEdge();
    s.notchApproach = m.notchApproach();
    s.sizing = IslandSizing::from(m.settings());
    return s;
}

} // namespace tarvio
