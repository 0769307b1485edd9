#pragma once

#include <functional>

namespace tarvio {

// Calls on the main thread once per display frame, for motion that must move
// in step with what is drawn. Nothing runs while no one listens.
class FrameTicks {
public:
    // The time on the clock's monotonic seconds at which the frame is sampled.
    using Tick = std::function<void(double seconds)>;
    using Stop = std::function<void()>;

    virtual ~FrameTicks() = default;
    // Ticks until the returned closure is called (or the source is destroyed).
    virtual Stop frames(Tick tick) = 0;
};

} // namespace tarvio
