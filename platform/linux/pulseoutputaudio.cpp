#include "platform/linux/pulseoutputaudio.h"

#include "platform/base/saturating.h"
#include "platform/linux/asyncreply.h"

namespace tarvio {

namespace {
double level(const pa_cvolume& v)
{
    return clampFinite(double(pa_cvolume_avg(&v)) / PA_VOLUME_NORM, 0, 1, 0);
}
} // namespace

PulseOutputAudio::PulseOutputAudio(Clock& clock) : m_clock(clock)
{
    m_client = std::make_unique<PulseClient>(
        clock,
        pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER),
        [this](pa_subscription_event_type_t type, uint32_t index) {
            postToMain(&m_owner, [this, type, index] { event(type, index); });
        },
        [this](bool subscribed) {
            postToMain(&m_owner, [this, subscribed] {
                // Changes may have gone unheard before the subscription stood.
                const bool was = m_subscribed;
                m_subscribed = subscribed;
                outdate();
                if (was != subscribed && m_onWatching)
                    m_onWatching(subscribed);
            });
        });
}

PulseOutputAudio::~PulseOutputAudio()
{
    m_client.reset(); // stops the loop thread before the owner goes
}

void PulseOutputAudio::setChangeHandler(std::function<void()> handler)
{
    m_onChange = std::move(handler);
    m_client->run([](pa_context*) {}); // connects, so changes are heard
}

void PulseOutputAudio::event(pa_subscription_event_type_t type, std::uint32_t index)
{
    const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    // Other sinks' level steps leave the default's state as it was.
    const bool otherSink = facility == PA_SUBSCRIPTION_EVENT_SINK && kind == PA_SUBSCRIPTION_EVENT_CHANGE && m_kept
        && index != m_kept->sink;
    if (!otherSink)
        outdate();
    if (m_onChange)
        m_onChange();
}

void PulseOutputAudio::read(std::function<void(std::optional<OutputAudioState>)> done)
{
    if (m_subscribed && m_writes == 0 && m_kept && m_keptEpoch == m_epoch)
        return done(m_kept->state);
    ++m_serverReads;
    const std::uint64_t asked = m_epoch;
    auto reply = OnceReply<Answer>::start(&m_owner, m_clock, kBackendDeadline,
                                          [this, asked, done = std::move(done)](std::optional<Answer> a) {
                                              if (a && m_subscribed && m_writes == 0 && asked == m_epoch) {
                                                  m_kept = a;
                                                  m_keptEpoch = asked;
                                              }
                                              done(a ? std::optional(a->state) : std::nullopt);
                                          });
    QObject* owner = &m_owner;
    auto deliver = [owner, reply](std::optional<Answer> a) {
        postToMain(owner, [reply, a] { reply->finish(a); });
    };
    m_client->run([deliver](pa_context* c) {
        if (!c)
            return deliver(std::nullopt);
        PulseClient::serverInfo(c, [c, deliver](const pa_server_info* i) {
            if (!i || !i->default_sink_name)
                return deliver(std::nullopt);
            PulseClient::sinkByName(c, i->default_sink_name, [deliver](const pa_sink_info* s) {
                if (!s)
                    return deliver(std::nullopt);
                deliver(Answer{{level(s->volume), s->mute != 0}, s->index});
            });
        });
    });
}

void PulseOutputAudio::change(std::function<void(pa_context*, const pa_sink_info*, std::function<void(bool)>*)> apply,
                              std::function<void(bool)> done)
{
    // Until the write is answered a read asks the server, and the answer
    // heard before it is not kept.
    ++m_writes;
    outdate();
    auto reply = OnceReply<bool>::start(&m_owner, m_clock, kBackendDeadline,
                                        [this, done = std::move(done)](std::optional<bool> ok) {
                                            --m_writes;
                                            outdate();
                                            done(ok.value_or(false));
                                        });
    QObject* owner = &m_owner;
    auto deliver = [owner, reply](bool ok) { postToMain(owner, [reply, ok] { reply->finish(ok); }); };
    m_client->run([deliver, apply](pa_context* c) {
        if (!c)
            return deliver(false);
        PulseClient::serverInfo(c, [c, deliver, apply](const pa_server_info* i) {
            if (!i || !i->default_sink_name)
                return deliver(false);
            PulseClient::sinkByName(c, i->default_sink_name, [c, deliver, apply](const pa_sink_info* s) {
                if (!s)
                    return deliver(false);
                apply(c, s, new std::function<void(bool)>(deliver));
            });
        });
    });
}

void PulseOutputAudio::setVolume(double levelIn, std::function<void(bool ok)> done)
{
    const double l = clampFinite(levelIn, 0, 1, 0);
    change(
        [l](pa_context* c, const pa_sink_info* s, std::function<void(bool)>* fn) {
            pa_cvolume v;
            pa_cvolume_set(&v, s->volume.channels, pa_volume_t(saturatingRound<std::int64_t>(l * PA_VOLUME_NORM)));
            PulseClient::whenDone(
                pa_context_set_sink_volume_by_index(c, s->index, &v, PulseClient::successCallback(), fn), fn);
        },
        std::move(done));
}

void PulseOutputAudio::setMuted(bool muted, std::function<void(bool ok)> done)
{
    change(
        [muted](pa_context* c, const pa_sink_info* s, std::function<void(bool)>* fn) {
            PulseClient::whenDone(
                pa_context_set_sink_mute_by_index(c, s->index, muted, PulseClient::successCallback(), fn), fn);
        },
        std::move(done));
}

} // namespace tarvio
