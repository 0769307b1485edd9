#pragma once

#include "platform/permissions.h"

#include <vector>

namespace tarvio {

// Answers at once, unless `answerLater`: then answer() replies to the
// questions asked so far.
class FakePermissions final : public Permissions {
public:
    bool trusted = false;
    bool answerLater = false;

    void readAccessibilityTrusted(std::function<void(bool)> done) override
    {
        if (answerLater)
            m_pending.push_back(std::move(done));
        else
            done(trusted);
    }
    void answer()
    {
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (auto& done : pending)
            done(trusted);
    }

private:
    std::vector<std::function<void(bool)>> m_pending;
};

} // namespace tarvio
