#pragma once

#include "platform/activeapplication.h"
#include "platform/fake/fakereplies.h"

namespace tarvio {

class FakeActiveApplication final : public ActiveApplication {
public:
    void current(std::function<void(std::optional<ApplicationInfo>)> done) override
    {
        ++m_asks;
        m_replies.deliver([this, done = std::move(done)] { done(m_app); });
    }
    void setCurrent(std::optional<ApplicationInfo> app) { m_app = std::move(app); }
    FakeReplies& replies() { return m_replies; }
    int askCount() const { return m_asks; }

private:
    std::optional<ApplicationInfo> m_app;
    int m_asks = 0;
    FakeReplies m_replies;
};

} // namespace tarvio
