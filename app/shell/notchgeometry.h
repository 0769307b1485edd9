#pragma once

#include "platform/screenrect.h"
#include "platform/screens.h"

namespace tarvio {

// Where the island lives on one screen, and every island rectangle derived
// from it. All rectangles are in screen space (y up).
struct NotchGeometry {
    ScreenRect screenFrame;
    double notchWidth = 170;
    double notchHeight = 30;
    double centerX = 0;
    bool hasNotch = false;

    NotchGeometry() = default;
    explicit NotchGeometry(const ScreenInfo& screen);

    struct FrameOptions {
        bool expanded = false;
        double preferredWidth = 0;
        bool hasActivity = false;
        double contentHeight = 0;
        bool attached = true;
        bool approaching = false;
        double minimalScale = 1;
        double idleScale = 1;
        double verticalOffset = 0;
        double closedHeightAdjustment = 0;
    };

    ScreenRect canvasFrame() const;
    ScreenRect windowFrame(const FrameOptions& o) const;
    ScreenRect closedActivityZone(bool attached, double verticalOffset, double closedHeightAdjustment) const;
    // Gap between the screen's top edge and the island's top edge.
    double topGap(bool attached, double verticalOffset) const;
    // The notch rectangle, one point taller so the topmost row counts as inside.
    ScreenRect notchRect() const;

    static ScreenRect interpolatedTopAnchoredFrame(const ScreenRect& from, const ScreenRect& to, double progress);

    bool operator==(const NotchGeometry&) const = default;
};

namespace ExpandedPanelReveal {
double opacity(double height, double targetHeight, double closedHeight);
}

// clamp(v, lo, hi), else d: NaN and infinities give d.
double clampOr(double v, double lo, double hi, double d);

} // namespace tarvio
