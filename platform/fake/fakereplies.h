#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace tarvio {

// Answers of a fake backend: given at once, or held until the test
// releases them (to test calls in flight and late answers).
class FakeReplies {
public:
    void setHeld(bool held) { m_held = held; }
    bool held() const { return m_held; }
    void deliver(std::function<void()> fn)
    {
        if (m_held)
            m_pending.push_back(std::move(fn));
        else
            fn();
    }
    // Runs the held answers in order; returns how many ran.
    std::size_t releaseAll()
    {
        std::size_t n = 0;
        while (!m_pending.empty()) {
            auto fn = std::move(m_pending.front());
            m_pending.pop_front();
            fn();
            ++n;
        }
        return n;
    }
    // Forgets the held answers, as a call that never comes back.
    void dropAll() { m_pending.clear(); }
    std::size_t pendingCount() const { return m_pending.size(); }

private:
    bool m_held = false;
    std::deque<std::function<void()>> m_pending;
};

} // namespace tarvio
