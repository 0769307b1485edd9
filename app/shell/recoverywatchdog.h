#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

// The ping bookkeeping of one watchdog tick; times in monotonic seconds.
struct RecoveryHeartbeat {
    std::optional<double> sentAt;
    std::optional<double> lastTick;

    enum class Kind { send, waiting, hung };
    struct Action {
        Kind kind;
        double elapsed = 0;
    };
    Action tick(double now);
};

// Pings the main thread once a second from a thread of its own and
// relaunches the application when a ping has gone unanswered for 12 s.
// Every field is touched only from `clock`'s thread, reached through
// `postToWatchdog`; the main thread only runs the answer block. With
// `mainBusySeconds`, the main loop's own report of how long it has worked
// since it last stopped waiting, the watchdog does not tick at all: it
// looks once when the main thread wakes (`mainWoke()`) and again when that
// stretch of work would reach 12 s, and sleeps while the main thread waits
// for events.
class RecoveryWatchdog {
public:
    using Post = std::function<void(std::function<void()>)>;
    struct Hooks {
        Clock* clock = nullptr;  // lives on the watchdog's thread
        Post postToWatchdog;     // runs a block on the watchdog's thread
        Post postToMain;         // runs a block on the main thread
        std::function<bool()> relaunch; // true once a new instance is running
        std::function<void()> endProcess; // ends the hung process at once
        // Read on the watchdog's thread; nothing while the main loop waits.
        std::function<std::optional<double>()> mainBusySeconds;
    };
    static constexpr double hangSeconds = 12.0;
    explicit RecoveryWatchdog(Hooks hooks);
    ~RecoveryWatchdog();

    void start(bool enabled);
    void setEnabled(bool enabled);
    void stop();
    // Any thread (the main loop, each time it stops waiting): rouses a
    // sleeping watchdog. Cheap when it is awake already.
    void mainWoke();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace tarvio
