#include "platform/linux/pulseclient.h"

#include <algorithm>

namespace tarvio {

PulseClient::PulseClient(Clock& clock, pa_subscription_mask_t subscribe, EventHandler onEvent,
                         SubscribedHandler onSubscribed)
    : m_clock(clock), m_subscribe(subscribe), m_onEvent(std::move(onEvent)), m_onSubscribed(std::move(onSubscribed))
{
    m_loop = pa_threaded_mainloop_new();
    if (m_loop && pa_threaded_mainloop_start(m_loop) < 0) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

PulseClient::~PulseClient()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    dropContext();
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void PulseClient::dropContext()
{
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

void PulseClient::run(Op op)
{
    if (!m_loop) {
        op(nullptr);
        return;
    }
    pa_threaded_mainloop_lock(m_loop);
    pa_context_state_t state = m_context ? pa_context_get_state(m_context) : PA_CONTEXT_FAILED;
    if (state == PA_CONTEXT_READY) {
        op(m_context);
    } else if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
        // Each new context rereads the client configuration, so with no
        // server around a poll must not open one every time.
        const double now = m_clock.monotonicSeconds();
        if (m_failureUnseen) {
            m_failureUnseen = false;
            double delay = kFirstRetrySeconds;
            for (int i = 1; i < m_failures && delay < kMaxRetrySeconds; ++i)
                delay *= 2;
            m_retryAt = now + std::min(delay, kMaxRetrySeconds);
        }
        if (m_failures > 0 && now < m_retryAt) {
            pa_threaded_mainloop_unlock(m_loop);
            op(nullptr);
            return;
        }
        m_queue.push_back(std::move(op));
        dropContext();
        ++m_attempts;
        m_attemptOpen = true;
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Tarvio");
        if (!m_context) {
            attemptFailed();
            flush(nullptr);
        } else {
            pa_context_set_state_callback(m_context, &PulseClient::stateChanged, this);
            if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
                attemptFailed();
                flush(nullptr);
            }
        }
    } else {
        m_queue.push_back(std::move(op));
    }
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseClient::attemptFailed()
{
    if (!m_attemptOpen)
        return; // a working connection was lost, or this one is counted already
    m_attemptOpen = false;
    ++m_failures;
    m_failureUnseen = true;
}

void PulseClient::flush(pa_context* c)
{
    std::deque<Op> ops;
    ops.swap(m_queue);
    for (auto& op : ops)
        op(c);
}

void PulseClient::stateChanged(pa_context* c, void* data)
{
    auto* self = static_cast<PulseClient*>(data);
    switch (pa_context_get_state(c)) {
    case PA_CONTEXT_READY:
        self->m_attemptOpen = false;
        self->m_failures = 0;
        self->m_failureUnseen = false;
        if (self->m_subscribe != PA_SUBSCRIPTION_MASK_NULL) {
            pa_context_set_subscribe_callback(
                c,
                [](pa_context*, pa_subscription_event_type_t t, uint32_t idx, void* d) {
                    auto* s = static_cast<PulseClient*>(d);
                    if (s->m_onEvent)
                        s->m_onEvent(t, idx);
                },
                self);
            pa_context_success_cb_t confirmed = nullptr;
            if (self->m_onSubscribed) {
                confirmed = [](pa_context*, int success, void* d) {
                    auto* s = static_cast<PulseClient*>(d);
                    if (success)
                        s->m_onSubscribed(true);
                };
            }
            if (pa_operation* o = pa_context_subscribe(c, self->m_subscribe, confirmed, self))
                pa_operation_unref(o);
        }
        self->flush(c);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        self->attemptFailed();
        if (self->m_onSubscribed)
            self->m_onSubscribed(false);
        self->flush(nullptr);
        break;
    default:
        break;
    }
}

void PulseClient::serverInfo(pa_context* c, std::function<void(const pa_server_info*)> f)
{
    auto* fn = new std::function<void(const pa_server_info*)>(std::move(f));
    pa_operation* o = pa_context_get_server_info(
        c,
        [](pa_context*, const pa_server_info* i, void* u) {
            auto* fn = static_cast<std::function<void(const pa_server_info*)>*>(u);
            (*fn)(i);
            delete fn;
        },
        fn);
    if (!o) {
        (*fn)(nullptr);
        delete fn;
        return;
    }
    pa_operation_unref(o);
}

namespace {
template <class Info>
struct OneInfo {
    std::function<void(const Info*)> f;
    bool called = false;
    static void callback(pa_context*, const Info* i, int eol, void* u)
    {
        auto* self = static_cast<OneInfo*>(u);
        if (eol == 0 && i) {
            if (!self->called) {
                self->called = true;
                self->f(i);
            }
            return;
        }
        if (!self->called)
            self->f(nullptr);
        delete self;
    }
};
} // namespace

void PulseClient::sinkByName(pa_context* c, const std::string& name, std::function<void(const pa_sink_info*)> f)
{
    auto* d = new OneInfo<pa_sink_info>{std::move(f)};
    pa_operation* o = pa_context_get_sink_info_by_name(c, name.c_str(), &OneInfo<pa_sink_info>::callback, d);
    if (!o) {
        d->f(nullptr);
        delete d;
        return;
    }
    pa_operation_unref(o);
}

void PulseClient::sourceByName(pa_context* c, const std::string& name, std::function<void(const pa_source_info*)> f)
{
    auto* d = new OneInfo<pa_source_info>{std::move(f)};
    pa_operation* o = pa_context_get_source_info_by_name(c, name.c_str(), &OneInfo<pa_source_info>::callback, d);
    if (!o) {
        d->f(nullptr);
        delete d;
        return;
    }
    pa_operation_unref(o);
}

void PulseClient::sources(pa_context* c, std::function<void(bool, std::vector<const pa_source_info*>)> f)
{
    // The infos die after each callback, so keep what is needed.
    struct Acc {
        std::function<void(bool, std::vector<const pa_source_info*>)> f;
        std::vector<pa_source_info> infos;
        std::deque<std::string> strings;
    };
    auto* acc = new Acc{std::move(f), {}, {}};
    pa_operation* o = pa_context_get_source_info_list(
        c,
        [](pa_context*, const pa_source_info* i, int eol, void* u) {
            auto* acc = static_cast<Acc*>(u);
            if (eol == 0 && i) {
                pa_source_info copy = *i;
                copy.name = acc->strings.emplace_back(i->name ? i->name : "").c_str();
                copy.description = acc->strings.emplace_back(i->description ? i->description : "").c_str();
                copy.proplist = nullptr;
                acc->infos.push_back(copy);
                return;
            }
            std::vector<const pa_source_info*> out;
            for (auto& info : acc->infos)
                out.push_back(&info);
            acc->f(eol > 0, out);
            delete acc;
        },
        acc);
    if (!o) {
        acc->f(false, {});
        delete acc;
        return;
    }
    pa_operation_unref(o);
}

pa_context_success_cb_t PulseClient::successCallback()
{
    return [](pa_context*, int success, void* u) {
        auto* fn = static_cast<std::function<void(bool)>*>(u);
        (*fn)(success != 0);
        delete fn;
    };
}

void PulseClient::whenDone(pa_operation* o, std::function<void(bool)>* f)
{
    if (!o) {
        (*f)(false);
        delete f;
        return;
    }
    pa_operation_unref(o);
}

} // namespace tarvio
