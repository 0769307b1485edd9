#pragma once

#include "platform/desktops.h"
#include "platform/fake/fakereplies.h"

#include <vector>

namespace tarvio {

class FakeDesktops final : public Desktops {
public:
    void read(std::function<void(std::optional<DesktopState>)> done) override
    {
        ++m_reads;
        m_replies.deliver([this, done = std::move(done)] { done(m_state); });
    }
    void setChangeHandler(std::function<void()> handler) override { m_onChange = std::move(handler); }
    void requestDesktop(int index) override { requests.push_back(index); }
    std::vector<int> requests;

    // nullopt: no window manager.
    void setState(std::optional<DesktopState> s) { m_state = s; }
    // The user switches: new state and a change notice.
    void switchTo(int current)
    {
        if (m_state)
            m_state->current = current;
        if (m_onChange)
            m_onChange();
    }
    FakeReplies& replies() { return m_replies; }
    int readCount() const { return m_reads; }

private:
    std::optional<DesktopState> m_state = DesktopState{1, 0};
    std::function<void()> m_onChange;
    int m_reads = 0;
    FakeReplies m_replies;
};

} // namespace tarvio
