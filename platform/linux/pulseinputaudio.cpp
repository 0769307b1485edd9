#include "platform/linux/pulseinputaudio.h"

#include "platform/base/saturating.h"
#include "platform/linux/asyncreply.h"

namespace tarvio {

PulseInputAudio::PulseInputAudio(Clock& clock) : m_clock(clock), m_client(std::make_unique<PulseClient>(clock)) {}

PulseInputAudio::~PulseInputAudio()
{
    m_client.reset();
}

void PulseInputAudio::devices(std::function<void(std::optional<std::vector<InputDevice>>)> done)
{
    using List = std::vector<InputDevice>;
    auto reply = OnceReply<List>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    QObject* owner = &m_owner;
    m_client->run([owner, reply](pa_context* c) {
        auto deliver = [owner, reply](std::optional<List> l) { postToMain(owner, [reply, l] { reply->finish(l); }); };
        if (!c)
            return deliver(std::nullopt);
        PulseClient::sources(c, [deliver](bool ok, std::vector<const pa_source_info*> infos) {
            if (!ok)
                return deliver(std::nullopt);
            List out;
            for (const pa_source_info* i : infos) {
                if (i->monitor_of_sink != PA_INVALID_INDEX)
                    continue;
                InputDevice d;
                d.uid = QString::fromUtf8(i->name);
                d.name = QString::fromUtf8(i->description);
                if (d.name.isEmpty())
                    d.name = d.uid;
                d.muted = i->mute != 0;
                d.volume = clampFinite(double(pa_cvolume_avg(&i->volume)) / PA_VOLUME_NORM, 0, 1, 0);
                out.push_back(d);
            }
            deliver(out);
        });
    });
}

void PulseInputAudio::defaultDevice(std::function<void(std::optional<QString>)> done)
{
    auto reply = OnceReply<QString>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    QObject* owner = &m_owner;
    m_client->run([owner, reply](pa_context* c) {
        auto deliver = [owner, reply](std::optional<QString> s) { postToMain(owner, [reply, s] { reply->finish(s); }); };
        if (!c)
            return deliver(std::nullopt);
        PulseClient::serverInfo(c, [deliver](const pa_server_info* i) {
            if (!i || !i->default_source_name)
                return deliver(std::nullopt);
            deliver(QString::fromUtf8(i->default_source_name));
        });
    });
}

void PulseInputAudio::setMuted(const QString& uid, bool muted, std::function<void(bool ok)> done)
{
    enqueue(
        uid,
        [muted](pa_context* c, const pa_source_info* s, std::function<void(bool)>* fn) {
            PulseClient::whenDone(
                pa_context_set_source_mute_by_index(c, s->index, muted, PulseClient::successCallback(), fn), fn);
        },
        std::move(done));
}

void PulseInputAudio::setVolume(const QString& uid, double levelIn, std::function<void(bool ok)> done)
{
    const double l = clampFinite(levelIn, 0, 1, 0);
    enqueue(
        uid,
        [l](pa_context* c, const pa_source_info* s, std::function<void(bool)>* fn) {
            pa_cvolume v;
            pa_cvolume_set(&v, s->volume.channels, pa_volume_t(saturatingRound<std::int64_t>(l * PA_VOLUME_NORM)));
            PulseClient::whenDone(
                pa_context_set_source_volume_by_index(c, s->index, &v, PulseClient::successCallback(), fn), fn);
        },
        std::move(done));
}

void PulseInputAudio::enqueue(const QString& uid, Apply apply, std::function<void(bool)> done)
{
    m_changes.push_back({uid, std::move(apply), std::move(done)});
    startNext();
}

// One change at a time: the next starts when the last answered or timed out.
void PulseInputAudio::startNext()
{
    if (m_changing || m_changes.empty())
        return;
    m_changing = true;
    Change ch = std::move(m_changes.front());
    m_changes.pop_front();
    auto reply = OnceReply<bool>::start(&m_owner, m_clock, kBackendDeadline,
                                        [this, done = std::move(ch.done)](std::optional<bool> ok) {
                                            m_changing = false;
                                            done(ok.value_or(false));
                                            startNext();
                                        });
    QObject* owner = &m_owner;
    const std::string name = ch.uid.toStdString();
    m_client->run([owner, reply, name, apply = std::move(ch.apply)](pa_context* c) {
        auto deliver = [owner, reply](bool ok) { postToMain(owner, [reply, ok] { reply->finish(ok); }); };
        if (!c)
            return deliver(false);
        PulseClient::sourceByName(c, name, [c, deliver, apply](const pa_source_info* s) {
            if (!s || s->monitor_of_sink != PA_INVALID_INDEX)
                return deliver(false);
            apply(c, s, new std::function<void(bool)>(deliver));
        });
    });
}

} // namespace tarvio
