#pragma once

#include "platform/clock.h"

#include <QElapsedTimer>
#include <QObject>
#include <unordered_map>

class QTimer;

namespace tarvio {

// The real clock: QTimer on the calling (main) thread, precise timers.
class QtClock final : public Clock {
public:
    QtClock();
    ~QtClock() override;
    QDateTime now() const override;
    double monotonicSeconds() const override;
    TimerId after(double seconds, std::function<void()> fn) override;
    TimerId every(double seconds, std::function<void()> fn) override;
    void cancel(TimerId id) override;

private:
    TimerId schedule(double seconds, bool repeat, std::function<void()> fn);
    QObject m_owner;
    QElapsedTimer m_elapsed;
    TimerId m_next = 1;
    std::unordered_map<TimerId, QTimer*> m_timers;
};

} // namespace tarvio
