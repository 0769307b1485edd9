#pragma once

#include "platform/clock.h"

#include <cstdint>

namespace tarvio {

// The flag of one kind of background read: set while a call is
// outstanding, cleared by its answer or, when no answer comes, by the
// deadline; an answer after the deadline is then ignored.
class InFlight {
public:
    static constexpr double defaultDeadline = 2.0;

    bool busy() const { return m_token != 0; }
    std::uint64_t begin(Clock& clock, double deadline = defaultDeadline)
    {
        m_token = m_next++;
        m_deadline.start(clock, deadline, [this] { m_token = 0; });
        return m_token;
    }
    // true when `token` is the outstanding call; the flag clears.
    bool finish(std::uint64_t token)
    {
        if (token == 0 || token != m_token)
            return false;
        m_token = 0;
        m_deadline.cancel();
        return true;
    }

private:
    std::uint64_t m_token = 0;
    std::uint64_t m_next = 1;
    ClockTask m_deadline;
};

} // namespace tarvio
