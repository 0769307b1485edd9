#pragma once

#include "platform/fake/fakereplies.h"
#include "platform/idletime.h"

namespace tarvio {

class FakeIdleTime final : public IdleTime {
public:
    void read(std::function<void(std::optional<double>)> done) override
    {
        ++m_reads;
        m_replies.deliver([this, done = std::move(done)] { done(m_idle); });
    }
    void setIdleSeconds(std::optional<double> s) { m_idle = s; }
    FakeReplies& replies() { return m_replies; }
    int readCount() const { return m_reads; }

private:
    std::optional<double> m_idle = 0.0;
    int m_reads = 0;
    FakeReplies m_replies;
};

} // namespace tarvio
