#pragma once

#include "platform/fake/fakereplies.h"
#include "platform/focusstatus.h"

namespace tarvio {

class FakeFocusStatus final : public FocusStatus {
public:
    void read(std::function<void(bool)> done) override
    {
        ++m_reads;
        m_replies.deliver([this, done = std::move(done)] { done(m_focused); });
    }
    void setFocused(bool focused) { m_focused = focused; }
    FakeReplies& replies() { return m_replies; }
    int readCount() const { return m_reads; }

private:
    bool m_focused = false;
    int m_reads = 0;
    FakeReplies m_replies;
};

} // namespace tarvio
