#pragma once

#include "platform/permissions.h"

#include <vector>

namespace tarvio {

// Answers at once, unless `answerLater`: then answer() replies to the
// questions asked so far.
class FakePermissions final : public Permissions {
public:
    bool trusted = false;
    bool camera = false;
    bool microphone = false;
    bool bluetooth = false;
    bool answerLater = false;
    int reads = 0; // questions asked, of every kind
    int prompts = 0;
    int readsAtLastPrompt = -1;

    void readAccessibilityTrusted(std::function<void(bool)> done) override
    {
        ++reads;
        if (answerLater)
            m_pending.push_back([this, done = std::move(done)] { done(trusted); });
        else
            done(trusted);
    }
    void promptAccessibility() override
    {
        ++prompts;
        readsAtLastPrompt = reads;
    }
    void readDeviceAuthorized(Device device, std::function<void(bool)> done) override
    {
        ++reads;
        const auto state = [this, device] {
            return device == Device::camera ? camera : device == Device::microphone ? microphone : bluetooth;
        };
        if (answerLater)
            m_pending.push_back([state, done = std::move(done)] { done(state()); });
        else
            done(state());
    }
    std::size_t pendingCount() const { return m_pending.size(); }
    void answer()
    {
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (auto& answer : pending)
            answer();
    }

private:
    std::vector<std::function<void()>> m_pending;
};

} // namespace tarvio
