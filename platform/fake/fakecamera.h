#pragma once

#include "platform/camera.h"

#include <vector>

namespace tarvio {

// A camera a test attaches or not; photos wait until `finish` answers them.
class FakeCamera final : public Camera {
public:
    struct State {
        bool attached = true;
        bool running = true;
        std::vector<std::function<void(std::optional<QByteArray>)>> pending;
        int opened = 0, open = 0;
    };

    class Feed final : public CameraFeed {
    public:
        explicit Feed(std::shared_ptr<State> s) : m_state(std::move(s)) { ++m_state->opened, ++m_state->open; }
        ~Feed() override
        {
            --m_state->open;
            m_state->pending.clear();
        }
        bool hasInput() const override { return m_state->attached; }
        bool running() const override { return m_state->attached && m_state->running; }
        void setVideoSink(QObject*) override {}
        void capturePhoto(std::function<void(std::optional<QByteArray>)> done) override
        {
            if (!running()) {
                done(std::nullopt);
                return;
            }
            m_state->pending.push_back(std::move(done));
        }

    private:
        std::shared_ptr<State> m_state;
    };

    std::unique_ptr<CameraFeed> open() override { return std::make_unique<Feed>(state); }

    // Answers the oldest photo request.
    bool finish(std::optional<QByteArray> jpeg)
    {
        if (state->pending.empty())
            return false;
        auto done = std::move(state->pending.front());
        state->pending.erase(state->pending.begin());
        done(std::move(jpeg));
        return true;
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace tarvio
