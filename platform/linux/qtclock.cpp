#include "platform/linux/qtclock.h"

#include "platform/base/saturating.h"

#include <QTimer>
#include <algorithm>

namespace tarvio {

QtClock::QtClock() { m_elapsed.start(); }

QtClock::~QtClock()
{
    for (auto& [id, timer] : m_timers)
        delete timer;
}

QDateTime QtClock::now() const { return QDateTime::currentDateTimeUtc(); }

double QtClock::monotonicSeconds() const { return static_cast<double>(m_elapsed.nsecsElapsed()) / 1e9; }

Clock::TimerId QtClock::after(double seconds, std::function<void()> fn) { return schedule(seconds, false, std::move(fn)); }

Clock::TimerId QtClock::every(double seconds, std::function<void()> fn) { return schedule(seconds, true, std::move(fn)); }

Clock::TimerId QtClock::schedule(double seconds, bool repeat, std::function<void()> fn)
{
    const TimerId id = m_next++;
    auto* timer = new QTimer(&m_owner);
    // Periodic checks of a quarter second and more may drift by up to 5%,
    // so the event loop wakes once for all of them; short and one-off
    // delays (animation ticks, throttles, deadlines) stay exact.
    timer->setTimerType(repeat && seconds >= 0.2 ? Qt::CoarseTimer : Qt::PreciseTimer);
    timer->setSingleShot(!repeat);
    timer->setInterval(std::clamp<int>(saturatingRound<int>(seconds * 1000.0), 0, 24 * 3600 * 1000));
    QObject::connect(timer, &QTimer::timeout, &m_owner, [this, id, repeat, fn = std::move(fn)] {
        if (!repeat) {
            auto it = m_timers.find(id);
            if (it != m_timers.end()) {
                it->second->deleteLater();
                m_timers.erase(it);
            }
        }
        fn();
    });
    m_timers.emplace(id, timer);
    timer->start();
    return id;
}

void QtClock::cancel(TimerId id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    it->second->stop();
    it->second->deleteLater();
    m_timers.erase(it);
}

} // namespace tarvio
