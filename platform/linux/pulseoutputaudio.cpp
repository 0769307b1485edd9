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
        [this](pa_subscription_event_type_t, uint32_t) {
            postToMain(&m_owner, [this] {
                if (m_onChange)
                    m_onChange();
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

void PulseOutputAudio::read(std::function<void(std::optional<OutputAudioState>)> done)
{
    auto reply = OnceReply<OutputAudioState>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    QObject* owner = &m_owner;
    auto deliver = [owner, reply](std::optional<OutputAudioState> s) {
        postToMain(owner, [reply, s] { reply->finish(s); });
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
                deliver(OutputAudioState{level(s->volume), s->mute != 0});
            });
        });
    });
}

void PulseOutputAudio::change(std::function<void(pa_context*, const pa_sink_info*, std::function<void(bool)>*)> apply,
                              std::function<void(bool)> done)
{
    auto reply = OnceReply<bool>::start(&m_owner, m_clock, kBackendDeadline,
                                        [done = std::move(done)](std::optional<bool> ok) { done(ok.value_or(false)); });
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
