#pragma once

#include "platform/fake/fakereplies.h"
#include "platform/powersource.h"

namespace tarvio {

class FakePowerSource final : public PowerSource {
public:
    void read(std::function<void(std::optional<BatteryReading>)> done) override
    {
        ++m_reads;
        m_replies.deliver([this, done = std::move(done)] { done(m_battery); });
    }
    void setChangeHandler(std::function<void()> handler) override { m_onChange = std::move(handler); }
    bool reportsChanges() const override { return m_reportsChanges; }
    void setReportsChanges(bool on) { m_reportsChanges = on; }

    // nullopt: no battery.
    void setBattery(std::optional<BatteryReading> b) { m_battery = b; }
    // The system reports a change (charger in or out): new reading and a notice.
    void change(std::optional<BatteryReading> b)
    {
        m_battery = b;
        if (m_onChange)
            m_onChange();
    }
    FakeReplies& replies() { return m_replies; }
    int readCount() const { return m_reads; }

private:
    std::optional<BatteryReading> m_battery;
    std::function<void()> m_onChange;
    int m_reads = 0;
    bool m_reportsChanges = false;
    FakeReplies m_replies;
};

} // namespace tarvio
