#include "app/shell/panelframemover.h"

#include "model/tarviosettings.h"

#include <cmath>

namespace tarvio {

PanelFrameMover::PanelFrameMover(Clock& clock, IslandSurfaceWindow& window, Hooks hooks)
    : m_clock(clock)
    , m_window(window)
    , m_hooks(std::move(hooks))
    , m_animator(clock)
{
}

bool PanelFrameMover::pointerInsideSurface() const
{
    if (!m_hooks.pointer)
        return false;
    const ScreenPoint p = m_hooks.pointer();
    return m_window.surfaceFrame().contains(p.x, p.y);
}

PanelFrameMover::Result PanelFrameMover::update(const NotchGeometry& geometry, const ScreenInfo& screen,
                                                const PlacementState& state, const TarvioSettings& settings,
                                                bool panelWasExpanded, bool animated)
{
    Result result;
    result.placement = placePanel(geometry, state, panelWasExpanded, m_window.surfaceFrame());
    const PanelPlacement& p = result.placement;
    result.motion = islandMotion(settings, static_cast<IslandMotionPhase>(p.motionPhase));
    const ScreenRect& rect = p.surface;

    // The window is the canvas only while the surface has somewhere to go.
    const ScreenRect canvas = geometry.canvasFrame();
    const bool toCanvas = animated && !m_window.matchesSurface(rect);
    const ScreenRect windowTarget = toCanvas ? canvas : rect;
    if (!m_window.windowFrameIs(windowTarget)) {
        const ScreenRect remembered = m_window.surfaceFrame();
        m_animator.cancel();
        m_target.reset();
        m_window.setWindowFrame(windowTarget);
        // Growing into the canvas keeps the surface where it was, so nothing jumps.
        m_window.placeSurface(toCanvas ? remembered : rect);
    }

    const double duration = result.motion.duration();
    m_window.setCornerShape(p.cornerRadius, p.allCornersRounded, animated && std::isfinite(duration) ? duration : 0);

    if (animated) {
        // A repeated target leaves the running move alone.
        if (m_target && *m_target == rect)
            return result;
        m_animator.cancel();
        m_target.reset();
        if (m_window.matchesSurface(rect))
            return result;
        m_target = rect;
        m_animator.start(
            m_window.surfaceFrame(), rect, result.motion, m_clock.monotonicSeconds(), screen,
            [this](const ScreenRect& frame) { m_window.placeSurface(frame); }, [this] { settle(); });
        return result;
    }

    m_animator.cancel();
    m_target.reset();
    m_window.placeSurface(m_window.matchesSurface(rect) ? m_window.surfaceFrame() : rect);
    if (p.justOpened && pointerInsideSurface() && m_hooks.pointerInside)
        m_hooks.pointerInside();
    return result;
}

void PanelFrameMover::cancel()
{
    m_animator.cancel();
    m_target.reset();
}

void PanelFrameMover::settle()
{
    m_target.reset();
    const ScreenRect surface = m_window.surfaceFrame();
    m_window.setWindowFrame(surface);
    m_window.placeSurface(surface);
    if (m_hooks.holdsPointer && m_hooks.holdsPointer() && pointerInsideSurface() && m_hooks.pointerInside)
        m_hooks.pointerInside();
}

} // namespace tarvio
