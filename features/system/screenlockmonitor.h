#pragma once

#include "model/inflight.h"
#include "platform/clock.h"

#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

class ScreenLock;

// Turns the session's lock state into one first report and later
// transitions: samples at start, every 0.5 s, and on the session's notices.
class ScreenLockMonitor {
public:
    ScreenLockMonitor(ScreenLock* lock, Clock& clock);
    ~ScreenLockMonitor();

    std::function<void(bool locked)> onInitialState;
    std::function<void(bool locked)> onTransition;

    // Does nothing when already started.
    void start();
    std::optional<bool> state() const { return m_state; }
    // Reads the state now: the session told of a lock or of sleep.
    void sampleNow()
    {
        if (m_started)
            sample();
    }

    // The lock's change signals carry every transition; the sample only
    // catches one a bus restart lost, so it need not wake the process often,
    // and not at all while the lock keeps its state current.
    static constexpr double samplePeriod = 5.0;

private:
    void sample();
    void apply(std::optional<bool> locked);
    // After each answer: sample on only while the lock may miss a change.
    void followUp();

    ScreenLock* m_lock;
    Clock& m_clock;
    ClockTask m_timer;
    bool m_started = false;
    InFlight m_reading;
    std::optional<bool> m_state;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
