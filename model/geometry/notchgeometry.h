#pragma once

#include "platform/screenrect.h"
#include "platform/screens.h"

namespace tarvio {

struct TarvioSettings;

// What the island's rectangles take from the settings. `from` is the one
// place the settings enter the geometry, and it keeps each value within the
// bounds the settings record has, so a value from any source gives the
// rectangles a stored record would.
struct IslandSizing {
    double panelWidth = 820;           // wanted width of the open panel
    double minimalScale = 1;           // the open panel's; 1 outside the minimal interface
    double idleScale = 1;              // the idle closed pill's
    double verticalOffset = 0;         // a floating island's, downwards
    double closedHeightAdjustment = 0; // added to the closed pill's height

    static IslandSizing from(const TarvioSettings& settings);
    // The same within bounds; a value that is not finite takes its default.
    IslandSizing normalised() const;

    bool operator==(const IslandSizing&) const = default;
};

// Where the island lives on one screen, and every island rectangle derived
// from it. Screen space (y up): the island hangs from the screen's top edge.
// The shell builds it for the chosen screen; the model keeps a copy for its
// hover zones and widths.
struct NotchGeometry {
    // The notch of a screen without a camera housing.
    static constexpr double plainNotchWidth = 170;
    static constexpr double plainNotchHeight = 30;
    // The pill's base size when it floats below the top edge.
    static constexpr double floatingWidth = 170;
    static constexpr double floatingHeight = 34;
    // What a live activity adds beside the notch, and what a near pointer
    // adds to the idle pill.
    static constexpr double liveActivityExtension = 120;
    static constexpr double approachWidth = 24;
    static constexpr double approachHeight = 5;
    // An open panel keeps this much of the screen's width free.
    static constexpr double screenMargin = 32;

    ScreenRect screenFrame;
    double notchWidth = plainNotchWidth;
    double notchHeight = plainNotchHeight;
    double centerX = 0;
    bool hasNotch = false;

    NotchGeometry() = default;
    explicit NotchGeometry(const ScreenInfo& screen);

    struct FrameOptions {
        bool expanded = false;
        bool hasActivity = false;
        double contentHeight = 0;
        bool attached = true;
        bool approaching = false;
        IslandSizing sizing;
    };

    // The closed pill's base size: the notch when attached, else the floating pill.
    double baseWidth(bool attached) const { return attached ? notchWidth : floatingWidth; }
    double baseHeight(bool attached) const { return attached ? notchHeight : floatingHeight; }
    // Gap between the screen's top edge and the island's top edge.
    double topGap(bool attached, double verticalOffset) const;
    // Width of the open panel, never past the screen less the margin.
    double openWidth(double panelWidth, bool attached, double minimalScale) const;

    // The window's fixed canvas: centred on the notch, touching the top edge.
    ScreenRect canvasFrame() const;
    // The visible island surface.
    ScreenRect windowFrame(const FrameOptions& options) const;
    // The notch, one point taller so the topmost row counts as inside.
    ScreenRect notchRect() const;
    // The closed island with a live activity as a hover zone: the pill, one
    // point taller.
    ScreenRect closedActivityZone(bool attached, const IslandSizing& sizing) const;

    // Width and centre stop at the target, height and top may overshoot by 12 %.
    static ScreenRect interpolatedTopAnchoredFrame(const ScreenRect& from, const ScreenRect& to, double progress);

    bool operator==(const NotchGeometry&) const = default;
};

namespace ExpandedPanelReveal {
// The open panel's content opacity while it grows: hidden for the first
// quarter, then a smoothstep.
double opacity(double height, double targetHeight, double closedHeight);
}

} // namespace tarvio
