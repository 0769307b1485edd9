#pragma once

#include "app/shell/frameanimator.h"
#include "model/geometry/panelplacement.h"

#include <functional>
#include <optional>

namespace tarvio {

struct TarvioSettings;

// What the mover needs of the island window.
class IslandSurfaceWindow {
public:
    virtual ~IslandSurfaceWindow() = default;
    virtual ScreenRect surfaceFrame() const = 0;
    virtual ScreenRect windowFrame() const = 0;
    virtual void placeSurface(const ScreenRect& rect) = 0;
    virtual bool matchesSurface(const ScreenRect& rect) const = 0;
    // Whether the window already sits at `frame` as the window server rounds it.
    virtual bool windowFrameIs(const ScreenRect& frame) const = 0;
    virtual void setWindowFrame(const ScreenRect& frame) = 0;
    // A radius that differs from the current one moves there over
    // `animationSeconds` (0: at once).
    virtual void setCornerShape(double radius, bool allCorners, double animationSeconds) = 0;
};

// Applies one placement to the island window: at rest the window is the
// surface; an animated change grows the window once into a canvas that holds
// the whole move and moves the surface inside it, then shrinks the window
// back to the surface. So the window server resizes only at the ends.
class PanelFrameMover {
public:
    struct Hooks {
        std::function<ScreenPoint()> pointer;
        // An open panel or a hover preview, read when a move settles.
        std::function<bool()> holdsPointer;
        // The pointer rests inside the surface.
        std::function<void()> pointerInside;
    };

    // `frames` paces the moves by the window's display frames; without it
    // the clock ticks them.
    PanelFrameMover(Clock& clock, IslandSurfaceWindow& window, Hooks hooks, FrameTicks* frames = nullptr);

    struct Result {
        PanelPlacement placement;
        IslandMotion motion;
    };
    Result update(const NotchGeometry& geometry, const ScreenInfo& screen, const PlacementState& state,
                  const TarvioSettings& settings, bool panelWasExpanded, bool animated);

    // Drops a running move where it is, without its completion (quit).
    void cancel();

    // The surface rectangle the running animation heads for.
    const std::optional<ScreenRect>& frameAnimationTarget() const { return m_target; }
    bool animating() const { return m_animator.isRunning(); }

    // The window a move from `from` to `to` needs: both rectangles and a
    // spring's overshoot (within the screen), out to whole points.
    static ScreenRect transitionCanvas(const ScreenRect& from, const ScreenRect& to, const IslandMotion& motion,
                                       const ScreenRect& screenFrame);

private:
    void settle();
    bool pointerInsideSurface() const;

    Clock& m_clock;
    IslandSurfaceWindow& m_window;
    Hooks m_hooks;
    IslandFrameAnimator m_animator;
    std::optional<ScreenRect> m_target;
};

} // namespace tarvio
