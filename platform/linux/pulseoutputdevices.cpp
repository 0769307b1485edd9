#include "platform/linux/pulseoutputdevices.h"

#include "platform/linux/asyncreply.h"

#include <algorithm>

namespace tarvio {

PulseOutputDevices::PulseOutputDevices(Clock& clock) : m_clock(clock)
{
    m_client = std::make_unique<PulseClient>(
        clock,
        pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER),
        [this](pa_subscription_event_type_t type, uint32_t) {
            const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
            const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
            // Sink changes are mostly volume steps; only added or removed
            // sinks and a new default change the list.
            if (facility == PA_SUBSCRIPTION_EVENT_SINK && kind == PA_SUBSCRIPTION_EVENT_CHANGE)
                return;
            postToMain(&m_owner, [this] {
                if (isStarted())
                    refresh();
            });
        });
}

PulseOutputDevices::~PulseOutputDevices()
{
    m_client.reset(); // stops the loop thread before the owner goes
}

std::uint32_t PulseOutputDevices::idFor(const std::string& name)
{
    auto [it, added] = m_ids.try_emplace(name, m_nextId);
    if (added)
        ++m_nextId;
    return it->second;
}

void PulseOutputDevices::read(std::function<void(std::optional<OutputDeviceList>)> done)
{
    auto reply = OnceReply<RawList>::start(
        &m_owner, m_clock, kBackendDeadline, [this, done = std::move(done)](std::optional<RawList> raw) {
            if (!raw)
                return done(std::nullopt);
            OutputDeviceList list;
            for (const auto& sink : raw->sinks) {
                const std::uint32_t id = idFor(sink.name);
                list.devices.push_back({id, sink.name, QString::fromStdString(sink.description)});
                if (sink.name == raw->defaultName)
                    list.defaultId = id;
            }
            done(std::move(list));
        });
    QObject* owner = &m_owner;
    auto deliver = [owner, reply](std::optional<RawList> raw) {
        postToMain(owner, [reply, raw = std::move(raw)] { reply->finish(raw); });
    };
    m_client->run([deliver](pa_context* c) {
        if (!c)
            return deliver(std::nullopt);
        struct Acc {
            std::function<void(std::optional<RawList>)> deliver;
            RawList raw;
        };
        auto* acc = new Acc{deliver, {}};
        pa_operation* o = pa_context_get_sink_info_list(
            c,
            [](pa_context* c, const pa_sink_info* i, int eol, void* u) {
                auto* acc = static_cast<Acc*>(u);
                if (eol == 0 && i) {
                    // The info dies after this callback.
                    acc->raw.sinks.push_back({i->name ? i->name : "", i->description ? i->description : ""});
                    return;
                }
                if (eol < 0) {
                    acc->deliver(std::nullopt);
                    delete acc;
                    return;
                }
                PulseClient::serverInfo(c, [acc](const pa_server_info* s) {
                    if (!s) {
                        acc->deliver(std::nullopt);
                    } else {
                        if (s->default_sink_name)
                            acc->raw.defaultName = s->default_sink_name;
                        acc->deliver(std::move(acc->raw));
                    }
                    delete acc;
                });
            },
            acc);
        if (!o) {
            acc->deliver(std::nullopt);
            delete acc;
            return;
        }
        pa_operation_unref(o);
    });
}

void PulseOutputDevices::setDefault(std::uint32_t id, std::function<void(bool ok)> done)
{
    auto reply = OnceReply<bool>::start(&m_owner, m_clock, kBackendDeadline,
                                        [this, done = std::move(done)](std::optional<bool> ok) {
                                            // A refusal (or no answer) shows the real default again.
                                            if (!ok.value_or(false) && isStarted())
                                                refresh();
                                            done(ok.value_or(false));
                                        });
    const OutputDevice* device = cachedDevice(id);
    if (!device) {
        postToMain(&m_owner, [reply] { reply->finish(false); });
        return;
    }
    const std::string name = device->uid;
    showDefault(id);
    QObject* owner = &m_owner;
    auto deliver = [owner, reply](bool ok) { postToMain(owner, [reply, ok] { reply->finish(ok); }); };
    m_client->run([deliver, name](pa_context* c) {
        if (!c)
            return deliver(false);
        auto* fn = new std::function<void(bool)>(deliver);
        PulseClient::whenDone(pa_context_set_default_sink(c, name.c_str(), PulseClient::successCallback(), fn), fn);
    });
}

} // namespace tarvio
