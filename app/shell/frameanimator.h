#pragma once

#include "model/islandmotion.h"
#include "platform/clock.h"
#include "platform/frameticks.h"
#include "platform/screenrect.h"
#include "platform/screens.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>

namespace tarvio {

// The platform's ease-in-ease-out timing curve, for `f` from 0 to 1.
double easeInEaseOut(double f);

// Moves the island surface from one frame to another, one step per display
// frame, along the motion's progress curve. Every transition that is neither
// cancelled nor replaced ends on its target and completes exactly once, even
// when no frame is ever drawn.
class IslandFrameAnimator {
public:
    using Update = std::function<void(const ScreenRect&)>;
    using Completion = std::function<void()>;

    // Without `frames` (or without a screen at start) the clock ticks instead.
    explicit IslandFrameAnimator(Clock& clock, FrameTicks* frames = nullptr);
    ~IslandFrameAnimator();
    IslandFrameAnimator(const IslandFrameAnimator&) = delete;
    IslandFrameAnimator& operator=(const IslandFrameAnimator&) = delete;

    // Cancels a running transition first. `at` is the start on the clock's
    // monotonic time; `screen` is where the move is shown.
    void start(const ScreenRect& from, const ScreenRect& to, const IslandMotion& motion, double at,
               const std::optional<ScreenInfo>& screen, Update update, Completion completion);
    // One step at a time on the clock's monotonic seconds.
    void advance(double time);
    // Stops the ticks and forgets the transition; its completion never runs.
    void cancel();
    bool isRunning() const { return m_transition.has_value(); }

    // Tick period of the clock when no display frames drive the move.
    static constexpr double timerInterval = 1.0 / 60;
    // How long past its end a move waits for display frames before it
    // finishes on the clock (a hidden window draws none).
    static constexpr double frameGrace = 0.1;
    // How far that deadline may lie from its exact place before a frame
    // moves it; well inside the grace.
    static constexpr double deadlineSlack = 0.005;

private:
    struct Transition {
        ScreenRect from;
        ScreenRect to;
        IslandMotion motion;
        double began = 0;
        double duration = 0;
    };
    void stopFrames();
    void armDeadline(double remaining);

    Clock& m_clock;
    FrameTicks* m_frames;
    std::optional<Transition> m_transition;
    FrameTicks::Stop m_stopFrames;
    ClockTask m_timer;
    ClockTask m_deadline;
    Update m_update;
    Completion m_completion;
    std::uint64_t m_generation = 0;
};

// At most one frame per refresh of the screen, for a render loop that
// nothing paces (no vsync): each update asked for after a frame would get a
// frame of its own a few milliseconds later, more frames than the screen
// shows. Times are monotonic nanoseconds.
class FramePacer {
public:
    // How long a frame asked for at `now` waits: 0 means it starts now, and
    // the next slot counts from it. The slot is a little short of the
    // refresh, so a display that paces by vsync never waits on it; a refresh
    // rate that is missing or absurd counts as 60 Hz.
    std::int64_t wait(std::int64_t now, double refreshRate);
    static std::int64_t slot(double refreshRate);

private:
    std::optional<std::int64_t> m_last;
};

// Display frames of the Qt Quick render loop: a running animation on Qt's
// animation driver, which the scene graph advances once per frame it draws
// (and which falls back to its own timer while no window is exposed).
class AnimationFrameTicks final : public FrameTicks {
public:
    explicit AnimationFrameTicks(Clock& clock);
    ~AnimationFrameTicks() override;
    Stop frames(Tick tick) override;

private:
    class Driver;
    Clock& m_clock;
    QObject m_owner;
};

} // namespace tarvio
