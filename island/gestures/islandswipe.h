#pragma once

#include "model/geometry/notchgeometry.h"

namespace tarvio {

// One scroll event as the recogniser sees it. Deltas in points with the
// platform's sign (positive y scrolls up, positive x scrolls left), before
// the device's natural-scrolling inversion is undone.
struct ScrollSample {
    enum class Phase { none, began, changed, ended, cancelled };
    double dx = 0;
    double dy = 0;
    bool precise = false; // a touchpad, not a mouse wheel
    bool naturalScrolling = false;
    Phase phase = Phase::none;
    double time = 0; // seconds, monotonic
};

// What the island shows and where the pointer is, taken per event.
struct SwipeContext {
    bool bannerShown = false;
    bool pointerOverSurface = false; // the island's visible surface, not its canvas
    bool swipeToOpen = true;
    bool pointerInNotch = false;
    bool onboardingOpen = false;
    bool levelHUD = false;
    bool isExpanded = false;
    bool hasLiveActivity = false;
    bool hasMusicSource = false;
};

enum class SwipeAction { none, dismissBanner, toggleExpanded, nextTrack, previousTrack, nextSpace, previousSpace };

struct SwipeResult {
    SwipeAction action = SwipeAction::none;
    bool handled = false; // the event is used up: the application never sees it
    bool operator==(const SwipeResult&) const = default;
};

// Two-finger swipes over the island: up over a banner dismisses it; over
// the notch down opens, up closes, sideways skips tracks or moves to the
// neighbouring desktop. One action per gesture; a gesture starts with its
// began phase or after a pause, which is all X11 gives (it has no phases).
class IslandSwipeRecognizer {
public:
    static constexpr double bannerDistance = 28;
    static constexpr double notchDistance = 42;
    static constexpr double axisRatio = 1.15;
    static constexpr double gestureGap = 0.4;

    SwipeResult handle(const ScrollSample& sample, const SwipeContext& context);
    // Forgets the notch gesture in progress.
    void reset();

    // The notch rectangle in screen space (y up), one point taller so it
    // reaches past the screen's top edge.
    static ScreenRect notchZone(const NotchGeometry& geometry);

    double distance() const { return m_distance; }
    double distanceX() const { return m_distanceX; }
    double bannerDistanceSoFar() const { return m_bannerDistance; }

private:
    double m_distance = 0;
    double m_distanceX = 0;
    bool m_recognized = false;
    double m_lastEvent = -1e300;
    double m_bannerDistance = 0;
};

} // namespace tarvio
