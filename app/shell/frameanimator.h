#pragma once

#include "model/islandmotion.h"
#include "platform/clock.h"
#include "platform/screenrect.h"
#include "platform/screens.h"

#include <cstdint>
#include <functional>

namespace tarvio {

// Progress of a motion at `elapsed` seconds: 0 at the start, exactly 1 from
// the motion's duration on; a spring may pass 1 on the way.
double islandMotionProgress(const IslandMotion& motion, double elapsed);
// The platform's ease-in-ease-out timing curve, for `f` from 0 to 1.
double easeInEaseOut(double f);

// Moves the island surface from one frame to another, one step per display
// frame. Ticks run on the clock, so tests drive them with a fake clock.
class IslandFrameAnimator {
public:
    using Update = std::function<void(const ScreenRect&)>;
    using Completion = std::function<void()>;

    explicit IslandFrameAnimator(Clock& clock);

    // Cancels a running transition first. `at` is the start on the clock's
    // monotonic time; `screen` is where the move is shown.
    void start(const ScreenRect& from, const ScreenRect& to, const IslandMotion& motion, double at,
               const ScreenInfo& screen, Update update, Completion completion);
    // Stops the ticks; the completion of the dropped transition never runs.
    void cancel();
    bool isRunning() const { return m_ticks.isActive(); }

    static constexpr double frameInterval = 1.0 / 60;

private:
    void tick();

    Clock& m_clock;
    ClockTask m_ticks;
    ScreenRect m_from;
    ScreenRect m_to;
    IslandMotion m_motion;
    double m_start = 0;
    double m_duration = 0;
    Update m_update;
    Completion m_completion;
    std::uint64_t m_generation = 0;
};

} // namespace tarvio
