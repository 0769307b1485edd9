#include "features/system/batterystatus.h"

namespace tarvio {

BatteryReader::BatteryReader(Clock& clock, std::function<PowerSource*()> source,
                             std::function<void(std::optional<BatteryStatus>)> apply)
    : m_clock(clock), m_source(std::move(source)), m_apply(std::move(apply))
{
}

BatteryReader::~BatteryReader() { *m_alive = false; }

void BatteryReader::observe(PowerSource* source)
{
    if (!source)
        return;
    std::weak_ptr<bool> alive = m_alive;
    source->setChangeHandler([alive, this] {
        if (alive.lock())
            updateBattery();
    });
}

void BatteryReader::poll(bool slowPass)
{
    PowerSource* source = m_source ? m_source() : nullptr;
    if (source && source->reportsChanges() && !slowPass)
        return;
    updateBattery();
}

void BatteryReader::updateBattery()
{
    PowerSource* source = m_source ? m_source() : nullptr;
    if (!source)
        return;
    if (m_read.busy()) {
        m_refreshPending = true;
        return;
    }
    const auto token = m_read.begin(m_clock);
    std::weak_ptr<bool> alive = m_alive;
    source->read([alive, token, this](std::optional<BatteryStatus> status) {
        if (!alive.lock() || !m_read.finish(token))
            return;
        m_apply(status);
        if (m_refreshPending) {
            m_refreshPending = false;
            updateBattery();
        }
    });
}

} // namespace tarvio
