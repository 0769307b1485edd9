#pragma once

#include "platform/clock.h"

#include <map>
#include <utility>

namespace tarvio {

// Virtual time for tests: nothing runs until advance() moves the clock past
// a call's due time. Calls due at the same time run in scheduling order.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC));

    QDateTime now() const override;
    double monotonicSeconds() const override { return m_elapsed; }
    TimerId after(double seconds, std::function<void()> fn) override;
    TimerId every(double seconds, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    // Runs every call due within the next `seconds`, in time order.
    void advance(double seconds);
    // Moves the wall clock only (a change of the system time).
    void setWallClock(const QDateTime& t);
    std::size_t pendingCount() const { return m_calls.size(); }

private:
    struct Call {
        double due;
        double period; // 0: once
        std::function<void()> fn;
    };
    TimerId schedule(double seconds, double period, std::function<void()> fn);

    QDateTime m_start;
    double m_elapsed = 0;
    double m_wallOffset = 0;
    TimerId m_next = 1;
    std::map<TimerId, Call> m_calls;
};

} // namespace tarvio
