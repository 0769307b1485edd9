#pragma once

#include "platform/clock.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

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

// The main thread's GLib loop reporting on itself: each time it stops
// waiting it notes the time and calls `woke` (on the main thread, so keep
// it cheap); while it waits it is idle, however long. Nothing is installed
// when Qt's event dispatcher is not GLib's (active() false).
class MainLoopWakes final {
public:
    explicit MainLoopWakes(std::function<void()> woke);
    ~MainLoopWakes();
    MainLoopWakes(const MainLoopWakes&) = delete;
    MainLoopWakes& operator=(const MainLoopWakes&) = delete;

    bool active() const { return m_source != nullptr; }
    // Any thread: seconds since the loop last stopped waiting; nothing while it waits.
    std::optional<double> busySeconds() const;

    struct Source;

private:
    friend struct Source;
    std::function<void()> m_woke;
    Source* m_source = nullptr;
    std::atomic<bool> m_waiting{false};
    std::atomic<std::int64_t> m_wokeAt{0}; // steady clock, ns
};

} // namespace tarvio
