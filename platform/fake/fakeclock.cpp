#include "platform/fake/fakeclock.h"

#include <algorithm>

namespace tarvio {

FakeClock::FakeClock(QDateTime start) : m_start(std::move(start)) {}

QDateTime FakeClock::now() const
{
    return m_start.addMSecs(static_cast<qint64>((m_elapsed + m_wallOffset) * 1000.0));
}

Clock::TimerId FakeClock::after(double seconds, std::function<void()> fn) { return schedule(seconds, 0, std::move(fn)); }

Clock::TimerId FakeClock::every(double seconds, std::function<void()> fn)
{
    return schedule(seconds, std::max(seconds, 1e-6), std::move(fn));
}

Clock::TimerId FakeClock::schedule(double seconds, double period, std::function<void()> fn)
{
    const TimerId id = m_next++;
    m_calls.emplace(id, Call{m_elapsed + std::max(0.0, seconds), period, std::move(fn)});
    return id;
}

void FakeClock::cancel(TimerId id) { m_calls.erase(id); }

void FakeClock::advance(double seconds)
{
    const double end = m_elapsed + std::max(0.0, seconds);
    for (;;) {
        // Earliest due call; ties go to the one scheduled first (lower id).
        auto next = m_calls.end();
        for (auto it = m_calls.begin(); it != m_calls.end(); ++it)
            if (it->second.due <= end + 1e-9 && (next == m_calls.end() || it->second.due < next->second.due - 1e-12))
                next = it;
        if (next == m_calls.end())
            break;
        const TimerId id = next->first;
        m_elapsed = std::max(m_elapsed, next->second.due);
        auto fn = next->second.fn;
        if (next->second.period > 0)
            next->second.due += next->second.period;
        else
            m_calls.erase(next);
        fn();
        (void)id;
    }
    m_elapsed = end;
}

void FakeClock::setWallClock(const QDateTime& t)
{
    m_wallOffset = static_cast<double>(m_start.msecsTo(t)) / 1000.0 - m_elapsed;
}

} // namespace tarvio
