#pragma once

#include "platform/screenrect.h"

namespace tarvio {

// The island's screen as the model sees it: the same values the shell's
// notch geometry carries, written by the shell on every screen change.
// Screen space, y up.
struct NotchFrame {
    ScreenRect screenFrame;
    double notchWidth = 170; // 170 on a screen without a camera housing
    double notchHeight = 30;
    double centerX = 0;
    bool hasNotch = false;

    // The notch, one point taller so the topmost row counts as inside.
    ScreenRect notchRect() const;
    // The closed island with a live activity, as a hover zone.
    ScreenRect closedActivityZone(bool attached, double verticalOffset, double closedHeightAdjustment) const;

    bool operator==(const NotchFrame&) const = default;
};

} // namespace tarvio
