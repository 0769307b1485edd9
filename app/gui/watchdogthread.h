#pragma once

#include "platform/clock.h"

#include <functional>
#include <memory>

class QObject;
class QThread;

namespace tarvio {

// A low-priority thread of its own for the recovery watchdog, so a hung
// main thread cannot stop it. Its clock is made on that thread by the
// composition root's factory; both end when this goes.
class WatchdogThread final {
public:
    using ClockFactory = std::function<std::unique_ptr<Clock>()>;

    explicit WatchdogThread(const ClockFactory& makeClock);
    ~WatchdogThread();
    WatchdogThread(const WatchdogThread&) = delete;
    WatchdogThread& operator=(const WatchdogThread&) = delete;

    // Lives on the thread: touch it only from blocks given to post().
    Clock* clock() const { return m_clock.get(); }
    void post(std::function<void()> block);

private:
    std::unique_ptr<QThread> m_thread;
    QObject* m_context = nullptr; // lives on the thread
    std::unique_ptr<Clock> m_clock;
};

} // namespace tarvio
