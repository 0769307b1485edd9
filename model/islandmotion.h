#pragma once

namespace tarvio {

struct TarvioSettings;

// The six kinds of island movement; never stored, only passed.
enum class IslandMotionPhase { open, close, hover, content, morph, interactive };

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

    bool operator==(const IslandMotion&) const = default;
};

// The motion of a phase for the current record; pure.
IslandMotion islandMotion(const TarvioSettings& settings, IslandMotionPhase phase);

} // namespace tarvio
