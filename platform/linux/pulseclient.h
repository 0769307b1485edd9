#pragma once

#include "platform/clock.h"

#include <pulse/pulseaudio.h>

#include <atomic>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tarvio {

// One connection to the sound server on libpulse's threaded main loop.
// Operations run on the loop's thread; results are the caller's to post.
// A lost server is tried again on the next operation. After a connection
// attempt fails, operations get nullptr at once, without a new attempt,
// until a retry time that doubles from 1 s up to 30 s; a connection that
// becomes ready resets it. run() is for the clock's (main) thread.
class PulseClient {
public:
    using Op = std::function<void(pa_context*)>; // nullptr: no server
    using EventHandler = std::function<void(pa_subscription_event_type_t type, uint32_t index)>;
    // On the loop thread: true once the server has confirmed the
    // subscription, false when the context fails or ends, after which no
    // events come until a later run() connects again.
    using SubscribedHandler = std::function<void(bool subscribed)>;

    explicit PulseClient(Clock& clock, pa_subscription_mask_t subscribe = PA_SUBSCRIPTION_MASK_NULL,
                         EventHandler onEvent = {}, SubscribedHandler onSubscribed = {});
    ~PulseClient();
    PulseClient(const PulseClient&) = delete;
    PulseClient& operator=(const PulseClient&) = delete;

    // Runs `op` on the loop thread once the context is ready; while backing
    // off, runs op(nullptr) on the calling thread before returning.
    void run(Op op);

    // Connections opened so far (new contexts), for tests.
    int connectAttempts() const { return m_attempts.load(); }

    static constexpr double kFirstRetrySeconds = 1;
    static constexpr double kMaxRetrySeconds = 30;

    // Helpers for use inside an Op; each calls `f` exactly once.
    static void serverInfo(pa_context* c, std::function<void(const pa_server_info*)> f);
    static void sinkByName(pa_context* c, const std::string& name, std::function<void(const pa_sink_info*)> f);
    static void sources(pa_context* c, std::function<void(bool ok, std::vector<const pa_source_info*>)> f);
    static void sourceByName(pa_context* c, const std::string& name, std::function<void(const pa_source_info*)> f);
    static void whenDone(pa_operation* o, std::function<void(bool)>* f); // takes ownership of f
    static pa_context_success_cb_t successCallback();

private:
    static void stateChanged(pa_context* c, void* self);
    void flush(pa_context* c);
    void dropContext();
    void attemptFailed(); // loop lock held

    Clock& m_clock;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    std::deque<Op> m_queue;
    pa_subscription_mask_t m_subscribe;
    EventHandler m_onEvent;
    SubscribedHandler m_onSubscribed;
    std::atomic<int> m_attempts = 0;
    // Under the loop lock: failed attempts in a row, whether the last one
    // has failed since run() last looked, and when to try again.
    int m_failures = 0;
    bool m_attemptOpen = false; // the current context has not settled yet
    bool m_failureUnseen = false;
    double m_retryAt = 0;
};

} // namespace tarvio
