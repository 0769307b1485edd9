#include "model/geometry/panelplacement.h"

#include <algorithm>

namespace tarvio {

namespace {

double cornerRadius(const PlacementState& s)
{
    if (s.banner && s.banner->isSpaceChange && !s.open())
        return 14.75;
    if (s.banner && s.banner->hasCapsLockState)
        return 12;
    if (s.isExpanded || s.onboardingOpen || s.banner)
        return 28;
    if (s.mediaHoverOpen || s.keyboardUnlockOpen || s.otherActivityHover)
        return 27;
    if (s.hud())
        return 26;
    return 12;
}

double activityPreviewHeight(MiniActivity a)
{
    switch (a) {
    case MiniActivity::music: return 170;
    case MiniActivity::keyboard: return 130;
    case MiniActivity::timer: return 118;
    case MiniActivity::stopwatch: return 118;
    case MiniActivity::recording: return 112;
    case MiniActivity::recognition: return 128;
    case MiniActivity::awake: return 118;
    case MiniActivity::meeting: return 76;
    }
    return 118;
}

bool isCompactPreviewActivity(MiniActivity a)
{
    return a == MiniActivity::timer || a == MiniActivity::stopwatch || a == MiniActivity::recording
        || a == MiniActivity::recognition || a == MiniActivity::meeting;
}

} // namespace

PanelPlacement placePanel(const NotchGeometry& g, const PlacementState& s, bool panelWasExpanded,
                          const ScreenRect& currentSurface)
{
    PanelPlacement out;
    out.justOpened = s.isExpanded && !panelWasExpanded;
    out.justClosed = !s.isExpanded && panelWasExpanded;
    out.cornerRadius = cornerRadius(s);
    out.allCornersRounded = !s.attached;

    const bool open = s.open();
    NotchGeometry::FrameOptions o;
    o.expanded = open;
    o.hasActivity = s.hasLiveActivity;
    o.contentHeight = s.onboardingOpen ? 256 : s.expandedContentHeight;
    o.attached = s.attached;
    o.approaching = s.notchApproach;
    o.sizing = s.sizing;
    const ScreenRect base = g.windowFrame(o);
    const double gap = g.topGap(s.attached, s.sizing.verticalOffset);
    double w = base.width;
    double wc = base.width;
    const double h = base.height;
    const bool previewShowing = s.mediaHoverOpen || s.keyboardUnlockOpen || s.otherActivityHover;
    if (!open && !s.banner && !s.hud() && !previewShowing && s.activeMiniActivity
        && isCompactPreviewActivity(*s.activeMiniActivity)) {
        wc = s.compactActivitySurfaceWidth;
        w = s.compactActivityPreviewWidth;
    }

    const double cx = g.centerX;
    const double maxY = g.screenFrame.maxY();
    const double notchW = g.notchWidth;
    const double notchH = g.notchHeight;
    // Previews, banners and HUDs hang this far below the top when floating.
    const double closedGap = s.attached ? 0 : 12;
    const auto badgeCentred = [&](double width) { return cx - (width - s.extraMiniBadgeWidth) / 2; };

    ScreenRect r;
    if (!open && s.hud()) {
        const double width = std::min(std::max(84 + notchW, 300.0), g.screenFrame.width - NotchGeometry::screenMargin);
        const double height = s.attached ? notchH + 37 : 49;
        r = {cx - width / 2, maxY - height - closedGap, width, height};
    } else if (!open && s.banner) {
        const double width = s.banner->width;
        const double height = s.banner->absoluteHeight ? s.banner->heightBelowNotch
                                                       : s.banner->heightBelowNotch + (s.attached ? notchH : 12);
        r = {cx - width / 2, maxY - height - closedGap, width, height};
    } else if (!open && s.mediaHoverOpen) {
        const double width = s.compactActivityPreviewWidth;
        const double height = (s.attached ? notchH + 170 : 182) + (s.mediaPreviewMixerOpen ? 75 : 0);
        r = {badgeCentred(width), maxY - height - closedGap, width, height};
    } else if (!open && s.keyboardUnlockOpen) {
        const double width = s.compactActivityPreviewWidth;
        const double height = s.attached ? notchH + 130 : 164;
        r = {badgeCentred(width), maxY - height - closedGap, width, height};
    } else if (!open && s.otherActivityHover) {
        const MiniActivity a = *s.otherActivityHover;
        const double width = s.compactActivityPreviewWidth;
        double baseHeight = notchH;
        if (!s.attached)
            baseHeight = (a == MiniActivity::music || a == MiniActivity::keyboard) ? 12 : NotchGeometry::floatingHeight;
        const double height = baseHeight + activityPreviewHeight(a);
        r = {badgeCentred(width), maxY - height - closedGap, width, height};
    } else {
        r = {cx - wc / 2, maxY - h - gap, w, h};
        if (!open && s.hasExtraMiniActivities) {
            const double pill = notchW + (s.hasLiveActivity ? NotchGeometry::liveActivityExtension : 0)
                + (s.notchApproach && !s.hasLiveActivity ? NotchGeometry::approachWidth : 0);
            r.x = cx - pill / 2;
            r.width = pill + s.extraMiniBadgeWidth;
        }
    }
    out.surface = r;

    // Closed reference height: the pill as it would rest, to tell growth
    // from shrinking.
    NotchGeometry::FrameOptions ref;
    ref.hasActivity = s.hasLiveActivity;
    ref.contentHeight = 300;
    ref.attached = s.attached;
    ref.sizing = {.panelWidth = 0,
                  .minimalScale = 1,
                  .idleScale = s.sizing.idleScale,
                  .verticalOffset = 0,
                  .closedHeightAdjustment = s.sizing.closedHeightAdjustment};
    const double closedReference = g.windowFrame(ref).height;

    if (out.justOpened)
        out.motionPhase = 0;
    else if (out.justClosed)
        out.motionPhase = 1;
    else if (s.onboardingOpen && closedReference >= currentSurface.height)
        out.motionPhase = 0;
    else if (s.isExpanded)
        out.motionPhase = 5;
    else if (!s.hasLiveActivity && !s.banner && !s.hud() && !s.onboardingOpen)
        out.motionPhase = 2;
    else if (r.height > closedReference || currentSurface.height > closedReference)
        out.motionPhase = 4;
    else
        out.motionPhase = 2;
    return out;
}

} // namespace tarvio
