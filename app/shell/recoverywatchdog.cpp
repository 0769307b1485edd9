#include "app/shell/recoverywatchdog.h"

#include <atomic>

namespace tarvio {

RecoveryHeartbeat::Action RecoveryHeartbeat::tick(double now)
{
    // A gap in the ticks themselves means the watchdog was held up (sleep,
    // a stalled system): forget the ping rather than count that time.
    if (lastTick && now - *lastTick > 3.0)
        sentAt.reset();
    lastTick = now;
    if (!sentAt) {
        sentAt = now;
        return {Kind::send, 0};
    }
    const double elapsed = now - *sentAt;
    return {elapsed >= RecoveryWatchdog::hangSeconds ? Kind::hung : Kind::waiting, elapsed};
}

struct RecoveryWatchdog::State : std::enable_shared_from_this<RecoveryWatchdog::State> {
    Hooks hooks;
    Clock::TimerId timer = 0;
    bool enabled = false;
    RecoveryHeartbeat heartbeat;
    bool relaunching = false;
    // Set by the watchdog before it looks for the last time; whoever clears
    // it first (the main loop waking, or the watchdog finding it at work)
    // takes the next look.
    std::atomic<bool> asleep{false};

    void relaunchNow()
    {
        relaunching = true;
        if (hooks.relaunch && hooks.relaunch()) {
            if (hooks.endProcess)
                hooks.endProcess();
            // Only reached when ending is faked (tests).
            return;
        }
        heartbeat = {};
        relaunching = false;
    }

    // The main loop reports itself: one look now, the next when its present
    // stretch of work would be a hang; none while it waits.
    void look()
    {
        if (timer) {
            hooks.clock->cancel(timer);
            timer = 0;
        }
        if (!enabled || relaunching)
            return;
        asleep.store(true);
        const std::optional<double> busy = hooks.mainBusySeconds();
        if (!busy)
            return;
        asleep.store(false);
        if (*busy >= hangSeconds) {
            relaunchNow();
            if (relaunching)
                return;
            // The relaunch failed: give the main thread another full span.
            schedule(hangSeconds);
            return;
        }
        schedule(hangSeconds - *busy);
    }

    void schedule(double seconds)
    {
        std::weak_ptr<State> weak = weak_from_this();
        timer = hooks.clock->after(seconds, [weak] {
            if (auto s = weak.lock()) {
                s->timer = 0;
                s->look();
            }
        });
    }

    void tick()
    {
        if (!enabled || relaunching)
            return;
        const auto action = heartbeat.tick(hooks.clock->monotonicSeconds());
        switch (action.kind) {
        case RecoveryHeartbeat::Kind::send: {
            std::weak_ptr<State> weak = weak_from_this();
            Post toWatchdog = hooks.postToWatchdog;
            hooks.postToMain([weak, toWatchdog] {
                toWatchdog([weak] {
                    if (auto self = weak.lock())
                        self->heartbeat.sentAt.reset();
                });
            });
            break;
        }
        case RecoveryHeartbeat::Kind::waiting:
            break;
        case RecoveryHeartbeat::Kind::hung:
            relaunchNow();
            break;
        }
    }
};

RecoveryWatchdog::RecoveryWatchdog(Hooks hooks)
    : m_state(std::make_shared<State>())
{
    m_state->hooks = std::move(hooks);
}

RecoveryWatchdog::~RecoveryWatchdog() { stop(); }

void RecoveryWatchdog::start(bool enabled)
{
    std::weak_ptr<State> weak = m_state;
    m_state->hooks.postToWatchdog([weak, enabled] {
        auto s = weak.lock();
        if (!s)
            return;
        s->enabled = enabled;
        if (s->hooks.mainBusySeconds)
            return s->look();
        if (s->timer)
            return;
        s->timer = s->hooks.clock->every(1.0, [weak] {
            if (auto s = weak.lock())
                s->tick();
        });
    });
}

void RecoveryWatchdog::setEnabled(bool enabled)
{
    std::weak_ptr<State> weak = m_state;
    m_state->hooks.postToWatchdog([weak, enabled] {
        if (auto s = weak.lock()) {
            s->enabled = enabled;
            s->heartbeat = {};
            if (s->hooks.mainBusySeconds)
                s->look();
        }
    });
}

void RecoveryWatchdog::mainWoke()
{
    if (!m_state->asleep.exchange(false))
        return;
    std::weak_ptr<State> weak = m_state;
    m_state->hooks.postToWatchdog([weak] {
        if (auto s = weak.lock())
            s->look();
    });
}

void RecoveryWatchdog::stop()
{
    // Keep the state alive until the watchdog's thread has cancelled the timer.
    auto s = m_state;
    m_state->hooks.postToWatchdog([s] {
        // A late wake of the main loop looks at a disabled watchdog.
        s->enabled = false;
        if (s->timer) {
            s->hooks.clock->cancel(s->timer);
            s->timer = 0;
        }
    });
}

} // namespace tarvio
