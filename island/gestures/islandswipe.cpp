#include "island/gestures/islandswipe.h"

#include <cmath>

namespace tarvio {

void IslandSwipeRecognizer::reset()
{
    m_distance = 0;
    m_distanceX = 0;
    m_recognized = false;
}

ScreenRect IslandSwipeRecognizer::notchZone(const NotchGeometry& g)
{
    return {g.centerX - g.notchWidth / 2, g.screenFrame.maxY() - g.notchHeight, g.notchWidth, g.notchHeight + 1};
}

SwipeResult IslandSwipeRecognizer::handle(const ScrollSample& s, const SwipeContext& c)
{
    using Phase = ScrollSample::Phase;
    if (!std::isfinite(s.dx) || !std::isfinite(s.dy) || !std::isfinite(s.time))
        return {};
    // Upward fingers give a positive vertical delta with either setting.
    const double sign = s.naturalScrolling ? -1 : 1;
    const double dy = s.dy * sign;
    const double dx = s.dx * sign;
    const bool startsGesture = s.phase == Phase::began || s.time - m_lastEvent > gestureGap;
    const bool endsGesture = s.phase == Phase::ended || s.phase == Phase::cancelled;

    if (c.bannerShown && s.precise && c.pointerOverSurface) {
        if (startsGesture)
            m_bannerDistance = 0;
        m_lastEvent = s.time;
        m_bannerDistance += dy;
        if (m_bannerDistance > bannerDistance) {
            m_bannerDistance = 0;
            return {SwipeAction::dismissBanner, true};
        }
        if (endsGesture)
            m_bannerDistance = 0;
        return {};
    }

    if (!c.swipeToOpen || !s.precise || !c.pointerInNotch || c.onboardingOpen || c.bannerShown || c.levelHUD) {
        reset();
        return {};
    }
    if (startsGesture)
        reset();
    m_lastEvent = s.time;
    if (endsGesture) {
        reset();
        return {};
    }
    if (m_recognized)
        return {};
    m_distance += dy;
    m_distanceX += dx;
    const double ay = std::abs(m_distance);
    const double ax = std::abs(m_distanceX);
    if (ay >= notchDistance && ay > axisRatio * ax) {
        m_recognized = true;
        const bool opens = m_distance < 0 && !c.isExpanded;
        const bool closes = m_distance > 0 && c.isExpanded;
        if (opens || closes)
            return {SwipeAction::toggleExpanded, true};
        return {};
    }
    if (ax >= notchDistance && ax > axisRatio * ay) {
        m_recognized = true;
        if (c.isExpanded || c.hasLiveActivity) {
            if (!c.hasMusicSource)
                return {};
            return {m_distanceX < 0 ? SwipeAction::nextTrack : SwipeAction::previousTrack, true};
        }
        return {m_distanceX < 0 ? SwipeAction::nextSpace : SwipeAction::previousSpace, true};
    }
    return {};
}

} // namespace tarvio
