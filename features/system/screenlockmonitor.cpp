#include "features/system/screenlockmonitor.h"

#include "platform/screenlock.h"

#include <memory>

namespace tarvio {

ScreenLockMonitor::ScreenLockMonitor(ScreenLock* lock, Clock& clock) : m_lock(lock), m_clock(clock) {}

ScreenLockMonitor::~ScreenLockMonitor()
{
    *m_alive = false;
    if (m_lock && m_started) {
        m_lock->setChangeHandler({});
        m_lock->setRereadHandler({});
    }
}

void ScreenLockMonitor::start()
{
    if (m_started || !m_lock)
        return;
    m_started = true;
    std::weak_ptr<bool> alive = m_alive;
    m_lock->setChangeHandler([this, alive](bool locked) {
        if (alive.lock())
            apply(locked);
    });
    m_lock->setRereadHandler([this, alive] {
        if (!alive.lock())
            return;
        sample();
        followUp();
    });
    sample();
    m_timer.repeat(m_clock, samplePeriod, [this] { sample(); });
}

void ScreenLockMonitor::followUp()
{
    if (m_lock->keepsCurrent())
        m_timer.cancel();
    else if (!m_timer.isActive())
        m_timer.repeat(m_clock, samplePeriod, [this] { sample(); });
}

void ScreenLockMonitor::sample()
{
    // One sample at a time; a read that never answers is given up.
    if (m_reading.busy())
        return;
    const auto token = m_reading.begin(m_clock);
    std::weak_ptr<bool> alive = m_alive;
    m_lock->readLocked([this, alive, token](std::optional<bool> locked) {
        if (!alive.lock() || !m_reading.finish(token))
            return;
        apply(locked);
        followUp();
    });
}

void ScreenLockMonitor::apply(std::optional<bool> locked)
{
    if (!locked)
        return;
    if (!m_state) {
        m_state = locked;
        if (onInitialState)
            onInitialState(*locked);
        return;
    }
    if (*m_state == *locked)
        return;
    m_state = locked;
    if (onTransition)
        onTransition(*locked);
}

} // namespace tarvio
