#pragma once

#include "platform/clock.h"
#include "platform/frameticks.h"

#include <memory>

namespace tarvio {

// Display frames on a (fake) clock, every `interval` seconds; `stall` stops
// every frame as a hidden or stuck window would, without telling anyone.
class FakeFrameTicks final : public FrameTicks {
public:
    explicit FakeFrameTicks(Clock& clock, double interval = 1.0 / 60)
        : m_clock(clock)
        , m_interval(interval)
    {
    }

    Stop frames(Tick tick) override
    {
        ++m_started;
        auto alive = std::make_shared<bool>(true);
        const double start = m_clock.monotonicSeconds();
        const Clock::TimerId id = m_clock.every(m_interval, [this, alive, start, tick = std::move(tick)] {
            if (*alive && !m_stalled)
                tick(start + (m_clock.monotonicSeconds() - start) * m_pace);
        });
        ++m_running;
        return [this, alive, id] {
            if (!*alive)
                return;
            *alive = false;
            --m_running;
            m_clock.cancel(id);
        };
    }

    void stall(bool stalled) { m_stalled = stalled; }
    // The frames' time runs at `pace` times the clock's from each start, as
    // an animation driver's does that lets late frames fall behind.
    void setPace(double pace) { m_pace = pace; }
    int running() const { return m_running; }
    int started() const { return m_started; }

private:
    Clock& m_clock;
    double m_interval;
    bool m_stalled = false;
    double m_pace = 1;
    int m_running = 0;
    int m_started = 0;
};

} // namespace tarvio
