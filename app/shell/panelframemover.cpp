#include "app/shell/panelframemover.h"

#include "model/geometry/notchgeometry.h"
#include "model/tarviosettings.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

PanelFrameMover::PanelFrameMover(Clock& clock, IslandSurfaceWindow& window, Hooks hooks, FrameTicks* frames)
    : m_clock(clock)
    , m_window(window)
    , m_hooks(std::move(hooks))
    , m_animator(clock, frames)
{
}

namespace {

ScreenRect united(const ScreenRect& a, const ScreenRect& b)
{
    const double x = std::min(a.minX(), b.minX());
    const double y = std::min(a.minY(), b.minY());
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

ScreenRect intersected(const ScreenRect& a, const ScreenRect& b)
{
    const double x = std::max(a.minX(), b.minX());
    const double y = std::max(a.minY(), b.minY());
    return {x, y, std::max(std::min(a.maxX(), b.maxX()) - x, 0.0), std::max(std::min(a.maxY(), b.maxY()) - y, 0.0)};
}

} // namespace

ScreenRect PanelFrameMover::transitionCanvas(const ScreenRect& from, const ScreenRect& to, const IslandMotion& motion,
                                             const ScreenRect& screenFrame)
{
    ScreenRect canvas = united(from, to);
    // Only the height and the top edge pass the target, and at most by the
    // progress cap; the timed curves never do.
    if (!motion.reduced && !motion.eased && motion.damping < 1) {
        const ScreenRect overshoot = NotchGeometry::interpolatedTopAnchoredFrame(from, to, 1.12);
        const ScreenRect visible = intersected(overshoot, screenFrame);
        if (!visible.isEmpty())
            canvas = united(canvas, visible);
    }
    const double x = std::floor(canvas.minX());
    const double y = std::floor(canvas.minY());
    return {x, y, std::ceil(canvas.maxX()) - x, std::ceil(canvas.maxY()) - y};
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

    const double duration = result.motion.duration();
    const double radiusSeconds = animated && std::isfinite(duration) ? duration : 0;

    if (animated) {
        // A repeated target leaves the running move alone.
        if (m_target && *m_target == rect) {
            m_window.setCornerShape(p.cornerRadius, p.allCornersRounded, radiusSeconds);
            return result;
        }
        m_animator.cancel();
        m_target.reset();
        if (!m_window.matchesSurface(rect)) {
            const ScreenRect from = m_window.surfaceFrame();
            const ScreenRect canvas = transitionCanvas(from, rect, result.motion, screen.frame);
            // A window that already holds the move (a change of mind on the
            // way) stays as it is: no resize mid-motion.
            const ScreenRect window = m_window.windowFrame();
            const bool holds = !m_window.windowFrameIs(from) && window.minX() <= canvas.minX()
                && window.minY() <= canvas.minY() && window.maxX() >= canvas.maxX() && window.maxY() >= canvas.maxY();
            if (!holds) {
                m_window.setWindowFrame(canvas);
                // Growing into the canvas keeps the surface where it was.
                m_window.placeSurface(from);
            }
            m_window.setCornerShape(p.cornerRadius, p.allCornersRounded, radiusSeconds);
            m_target = rect;
            m_animator.start(
                from, rect, result.motion, m_clock.monotonicSeconds(), screen,
                [this](const ScreenRect& frame) { m_window.placeSurface(frame); }, [this] { settle(); });
            return result;
        }
    }

    if (!m_window.windowFrameIs(rect)) {
        m_animator.cancel();
        m_target.reset();
        m_window.setWindowFrame(rect);
        m_window.placeSurface(rect);
    }
    m_window.setCornerShape(p.cornerRadius, p.allCornersRounded, radiusSeconds);
    if (animated)
        return result;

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
