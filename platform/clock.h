#pragma once

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace tarvio {

// Time seam: the wall clock, a monotonic clock and delayed calls on the
// main thread. Every delay, timeout and periodic timer goes through it.
class Clock {
public:
    using TimerId = std::uint64_t; // 0 is never a valid id

    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual double monotonicSeconds() const = 0;
    // Calls `fn` once after `seconds` (negative counts as 0).
    virtual TimerId after(double seconds, std::function<void()> fn) = 0;
    // Calls `fn` every `seconds` until cancelled.
    virtual TimerId every(double seconds, std::function<void()> fn) = 0;
    virtual void cancel(TimerId id) = 0;
};

// One delayed step held in one place: starting it again cancels the previous
// call, destroying it cancels too.
class ClockTask {
public:
    ClockTask() = default;
    ClockTask(const ClockTask&) = delete;
    ClockTask& operator=(const ClockTask&) = delete;
    ~ClockTask() { cancel(); }

    void start(Clock& clock, double seconds, std::function<void()> fn)
    {
        cancel();
        m_clock = &clock;
        m_due = clock.monotonicSeconds() + std::max(seconds, 0.0);
        m_id = clock.after(seconds, [this, fn = std::move(fn)] {
            m_id = 0;
            fn();
        });
    }
    // Starts it again only where the new call would come more than `slack`
    // seconds from the pending one: a deadline moved at every frame then
    // keeps one timer instead of making a new one per frame.
    void moveTo(Clock& clock, double seconds, double slack, std::function<void()> fn)
    {
        const double due = clock.monotonicSeconds() + std::max(seconds, 0.0);
        if (isActive() && m_clock == &clock && std::abs(due - m_due) <= slack)
            return;
        start(clock, seconds, std::move(fn));
    }
    void repeat(Clock& clock, double seconds, std::function<void()> fn)
    {
        cancel();
        m_clock = &clock;
        m_id = clock.every(seconds, std::move(fn));
    }
    void cancel()
    {
        if (m_clock && m_id)
            m_clock->cancel(m_id);
        m_id = 0;
    }
    bool isActive() const { return m_id != 0; }

private:
    Clock* m_clock = nullptr;
    Clock::TimerId m_id = 0;
    double m_due = 0; // on the clock's monotonic time, for a one-off call
};

} // namespace tarvio
