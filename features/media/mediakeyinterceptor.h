#pragma once

#include "platform/clock.h"

#include <functional>
#include <memory>
#include <set>

namespace tarvio {

class MediaKeys;
struct TarvioSettings;

// The keys the island takes now: volume and mute with its volume display,
// brightness with its brightness display and a backlight; none while the
// screen is locked or the keyboard is being cleaned.
std::set<int> wantedMediaKeys(const TarvioSettings& settings, bool locked, bool cleaning, bool backlight);

// Takes the volume, mute and brightness keys from the desktop while the
// island shows its own displays, and hands each press to the island. X11
// cannot pass a grabbed key on, so only the keys the island would take are
// held; a key another program holds is asked for again every second. What
// the island wants is looked at again when the host says it may have
// changed, or every second by a host that cannot say. Main thread.
class MediaKeyInterceptor {
public:
    enum class State { stopped, waiting, intercepting };

    struct Host {
        std::function<std::set<int>()> wantedKeys;
        // true: the island handled the press.
        std::function<bool(int code)> handle;
        // Installs, once, a call for whenever wantedKeys() may answer anew.
        std::function<void(std::function<void()>)> watch;
    };

    static constexpr double retryInterval = 1.0;

    MediaKeyInterceptor(Clock& clock, MediaKeys& keys, Host host);
    ~MediaKeyInterceptor();

    // Safe to call any number of times: one retry timer.
    void start();
    void stop();
    // What the island wants may have changed: looked at now while started.
    void wantedChanged();
    State state() const { return m_state; }
    const std::set<int>& heldKeys() const { return m_held; }
    const std::set<int>& interceptedKeys() const { return m_intercepted; }

private:
    void refresh();
    void key(int code, bool pressed);

    Clock& m_clock;
    MediaKeys& m_keys;
    Host m_host;
    State m_state = State::stopped;
    std::set<int> m_held;
    std::set<int> m_intercepted;
    ClockTask m_retry;
    bool m_started = false;
    bool m_watched = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
