#pragma once

#include "platform/colorsampler.h"

#include <utility>

namespace tarvio {

// Holds the request until the test answers it.
class FakeColorSampler final : public ColorSampler {
public:
    void sample(std::function<void(std::optional<SampledColor>)> done) override
    {
        ++requests;
        m_pending = std::move(done);
    }
    bool pending() const { return static_cast<bool>(m_pending); }
    void answer(std::optional<SampledColor> color)
    {
        auto done = std::exchange(m_pending, {});
        if (done)
            done(color);
    }

    int requests = 0;

private:
    std::function<void(std::optional<SampledColor>)> m_pending;
};

} // namespace tarvio
