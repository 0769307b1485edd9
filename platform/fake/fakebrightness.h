#pragma once

#include "platform/brightness.h"
#include "platform/fake/fakereplies.h"

#include <algorithm>
#include <vector>

namespace tarvio {

class FakeBrightness final : public Brightness {
public:
    void read(std::function<void(std::optional<double>)> done) override
    {
        ++m_reads;
        m_replies.deliver([this, done = std::move(done)] { done(m_level); });
    }
    void write(double level, std::function<void(bool ok)> done) override
    {
        m_writes.push_back(level);
        m_replies.deliver([this, level, done = std::move(done)] {
            if (!m_level || m_refuseWrites)
                return done(false);
            m_level = std::clamp(level, 0.0, 1.0);
            done(true);
        });
    }

    // nullopt: no backlight.
    void setLevel(std::optional<double> level) { m_level = level; }
    std::optional<double> level() const { return m_level; }
    void setRefuseWrites(bool refuse) { m_refuseWrites = refuse; }
    FakeReplies& replies() { return m_replies; }
    const std::vector<double>& writes() const { return m_writes; }
    int readCount() const { return m_reads; }

private:
    std::optional<double> m_level;
    bool m_refuseWrites = false;
    std::vector<double> m_writes;
    int m_reads = 0;
    FakeReplies m_replies;
};

} // namespace tarvio
