#pragma once

#include "model/geometry/notchgeometry.h"
#include "model/miniactivity.h"

#include <optional>

namespace tarvio::morph {

// How much taller than the closed pill the island is when an activity's
// preview is fully open; the shell grows it by this plus 5.
double heightGain(std::optional<MiniActivity> activity);

// The closed island: the notch while hanging from the top edge, else the
// floating pill of 170 x 34.
struct ClosedSize {
    double width = NotchGeometry::floatingWidth;
    double height = NotchGeometry::floatingHeight;
};
ClosedSize closedSize(bool attached, double notchWidth, double notchHeight);

// Progress of a preview offered `height`: 0 at the closed height (+5), 1 when
// fully open; anything that is not a number reads as 0.
double progress(double height, double closedHeight, double gain);

// What every morphing preview derives from its progress r.
struct Morph {
    double progress = 0;      // r
    double rowProgress = 0;   // q = min(r / 0.62, 1)
    double rowTopPadding = 0; // the compact row slides down by this
    double detailsOpacity = 0;
    double growth = 0;        // d: sizes grow over the last half
    double rowWidth = 0;      // the compact row's width, centred
    double sideInset = 16;    // the details' horizontal padding
    bool controlsEnabled = false;
    bool operator==(const Morph&) const = default;
};

// The compact row is the closed width plus `liveExtra` while a live
// activity shows, else plus `idleExtra`, never wider than the preview.
struct RowRule {
    double liveExtra = 120;
    double idleExtra = 0;
};
RowRule rowRule(MiniActivity activity);

Morph morphValues(double progress, double width, const ClosedSize& closed, bool hasLiveActivity, RowRule rule = {});

// Sizes of the compact row's two items and the details' slide, by activity.
struct Look {
    double leadingSize = 16; // font size of the leading symbol or text
    double leadingBox = 44;  // width of the leading item's frame
    double trailingSize = 16;
    double trailingBox = 44;
    double circleSize = 0;    // the timer symbol's disc
    double circleOpacity = 0;
    double companionWidth = 30;
    double companionHeight = 36;
    double artworkSize = 29;
    double artworkRadius = 6;
    double detailsOffset = 7; // the details sit this much lower until grown
    bool operator==(const Look&) const = default;
};
Look look(MiniActivity activity, double growth);

} // namespace tarvio::morph
