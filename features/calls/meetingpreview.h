#pragma once

#include <QString>

namespace tarvio {

// Where the meeting preview's two faces stand at a height the island gives.
struct MeetingPreviewGeometry {
    double progress = 0;        // 0 closed ... 1 fully grown
    double expandedOpacity = 0; // a smooth step over the second half
    double expandedTop = 0;
    bool expandedTakesClicks = false;
    bool operator==(const MeetingPreviewGeometry&) const = default;
};

// One of the two call buttons.
struct CallButtonState {
    bool enabled = false;
    double opacity = 1;
    QString tooltip; // an English key
    bool operator==(const CallButtonState&) const = default;
};

namespace MeetingPreview {
inline constexpr double detachedClosedHeight = 34;
// The closed height: the notch's when attached to the edge, else 34.
double closedHeight(bool attachedToEdge, double notchHeight);
MeetingPreviewGeometry geometry(double height, double closedHeight);
CallButtonState button(bool available, bool actionPending, const QString& title);
// "m:ss" from the start to now; 0:00 without a start or before it.
QString elapsed(double startedMs, double nowMs);
} // namespace MeetingPreview

} // namespace tarvio
