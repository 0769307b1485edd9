#pragma once

#include "platform/fake/fakereplies.h"
#include "platform/keepawake.h"

#include <QStringList>

namespace tarvio {

class FakeKeepAwake final : public KeepAwake {
public:
    void inhibit(const QString& reason, std::function<void(bool ok)> done) override
    {
        m_reasons << reason;
        if (m_held)
            return done(true);
        m_replies.deliver([this, done = std::move(done)] {
            if (m_refuse)
                return done(false);
            if (!m_held)
                ++m_grants;
            m_held = true;
            done(true);
        });
    }
    void release() override
    {
        if (m_held)
            ++m_releases;
        m_held = false;
    }
    bool isHeld() const override { return m_held; }

    void setRefuse(bool refuse) { m_refuse = refuse; }
    FakeReplies& replies() { return m_replies; }
    const QStringList& reasons() const { return m_reasons; }
    int grantCount() const { return m_grants; }
    int releaseCount() const { return m_releases; }

private:
    bool m_held = false, m_refuse = false;
    int m_grants = 0, m_releases = 0;
    QStringList m_reasons;
    FakeReplies m_replies;
};

} // namespace tarvio
