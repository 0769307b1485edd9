#pragma once

namespace tarvio {

struct TarvioSettings;

// The six kinds of island movement; never stored, only passed.
enum class IslandMotionPhase { open, close, hover, content, morph, interactive };

// How a view animates one movement: the curve kind and its parameters.
struct IslandAnimation {
    enum class Kind {
        easeOut,           // cubic Bezier (0, 0) (0.58, 1) over `duration`
        timingCurve,       // cubic Bezier (1/3, 0) (2/3, 1) over `duration`
        interactiveSpring, // spring of `response` and `damping`, run at `speed`
        spring,
    };
    Kind kind = Kind::spring;
    double duration = 0;      // seconds, speed included
    double response = 0.42;
    double damping = 1.0;
    double blendDuration = 0; // seconds a new spring blends into a running one
    double speed = 1.0;       // pace of a spring (1 for the timed curves)
    bool operator==(const IslandAnimation&) const = default;
};

// The timing of one island movement, derived from the settings' preset.
struct IslandMotion {
    double response = 0.42;
    double damping = 1.0;
    double speed = 1.0;
    bool reduced = false;
    bool interactive = false;
    double reducedDuration = 0.1;
    bool eased = false;

    // Settle time in seconds.
    double duration() const;
    IslandAnimation animation() const;
    // The fraction of the way at normalised time `t` (elapsed / duration):
    // 0 up to t = 0, exactly 1 from t = 1 on, at most 1.12 between (a spring
    // may pass its target). Constant work, no allocation: it runs per frame.
    double progress(double t) const;

    bool operator==(const IslandMotion&) const = default;
};

// The motion of a phase for the current record; pure.
IslandMotion islandMotion(const TarvioSettings& settings, IslandMotionPhase phase);

} // namespace tarvio
