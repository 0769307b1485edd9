#pragma once

#include "model/notchframe.h"
#include "platform/screenrect.h"
#include "platform/screens.h"

namespace tarvio {

// Where the island lives on one screen, and every island rectangle derived
// from it. All rectangles are in screen space (y up).
// The model keeps the values as its NotchFrame (the base).
struct NotchGeometry : NotchFrame {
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
    // Gap between the screen's top edge and the island's top edge.
    double topGap(bool attached, double verticalOffset) const;

    static ScreenRect interpolatedTopAnchoredFrame(const ScreenRect& from, const ScreenRect& to, double progress);

    bool operator==(const NotchGeometry&) const = default;
};

namespace ExpandedPanelReveal {
double opacity(double height, double targetHeight, double closedHeight);
}


} // namespace tarvio
