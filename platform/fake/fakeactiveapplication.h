#pragma once

#include "platform/activeapplication.h"
#include "platform/fake/fakereplies.h"

#include <QList>
#include <vector>

namespace tarvio {

class FakeActiveApplication final : public ActiveApplication {
public:
    void current(std::function<void(std::optional<ApplicationInfo>)> done) override
    {
        ++m_asks;
        m_replies.deliver([this, done = std::move(done)] { done(m_app); });
    }
    void setCurrent(std::optional<ApplicationInfo> app) { m_app = std::move(app); }

    Watch watchChanges(std::function<void(std::optional<ApplicationInfo>)> changed) override
    {
        auto watch = std::make_shared<std::function<void(std::optional<ApplicationInfo>)>>(std::move(changed));
        m_watches.push_back(watch);
        return watch;
    }
    // Another window becomes active: the current application changes and
    // every watch hears it.
    void activateFromElsewhere(std::optional<ApplicationInfo> app)
    {
        m_app = app;
        for (const auto& weak : m_watches)
            if (auto w = weak.lock(); w && *w)
                (*w)(app);
    }
    void activate(const ApplicationInfo& app) override
    {
        activations.push_back(app);
        m_app = app;
    }
    bool isRunning(const ApplicationInfo& app) const override { return !ended.contains(app.pid); }

    std::vector<ApplicationInfo> activations;
    QList<qint64> ended; // pids whose process has ended
    FakeReplies& replies() { return m_replies; }
    int askCount() const { return m_asks; }

private:
    std::optional<ApplicationInfo> m_app;
    std::vector<std::weak_ptr<std::function<void(std::optional<ApplicationInfo>)>>> m_watches;
    int m_asks = 0;
    FakeReplies m_replies;
};

} // namespace tarvio
