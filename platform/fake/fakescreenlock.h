#pragma once

#include "platform/fake/fakereplies.h"
#include "platform/screenlock.h"

namespace tarvio {

class FakeScreenLock final : public ScreenLock {
public:
    void readLocked(std::function<void(std::optional<bool>)> done) override
    {
        ++m_reads;
        m_replies.deliver([this, done = std::move(done)] { done(m_locked); });
    }
    void setChangeHandler(std::function<void(bool)> handler) override { m_onChange = std::move(handler); }
    void lock(std::function<void(bool ok)> done) override
    {
        ++m_lockRequests;
        m_replies.deliver([this, done = std::move(done)] {
            if (m_refuseLock)
                return done(false);
            done(true);
            setLocked(true);
        });
    }

    // nullopt: state unknown. A known change is reported to the handler.
    void setLocked(std::optional<bool> locked)
    {
        const bool changed = locked && locked != m_locked;
        m_locked = locked;
        if (changed && m_onChange)
            m_onChange(*locked);
    }
    void setNoticeHandler(std::function<void(Notice)> handler) override { m_onNotice = std::move(handler); }
    void notice(Notice n)
    {
        if (m_onNotice)
            m_onNotice(n);
    }
    void setRefuseLock(bool refuse) { m_refuseLock = refuse; }
    bool keepsCurrent() const override { return m_keepsCurrent; }
    void setRereadHandler(std::function<void()> reread) override { m_onReread = std::move(reread); }
    // Keeping current or not any more, as a service that came or went.
    void setKeepsCurrent(bool keeps)
    {
        m_keepsCurrent = keeps;
        if (!keeps && m_onReread)
            m_onReread();
    }
    FakeReplies& replies() { return m_replies; }
    int lockRequests() const { return m_lockRequests; }
    int readCount() const { return m_reads; }

private:
    std::optional<bool> m_locked = false;
    bool m_refuseLock = false;
    bool m_keepsCurrent = false;
    std::function<void()> m_onReread;
    int m_lockRequests = 0, m_reads = 0;
    std::function<void(bool)> m_onChange;
    std::function<void(Notice)> m_onNotice;
    FakeReplies m_replies;
};

} // namespace tarvio
