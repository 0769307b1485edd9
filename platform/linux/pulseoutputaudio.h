#pragma once

#include "platform/clock.h"
#include "platform/linux/pulseclient.h"
#include "platform/outputaudio.h"

#include <QObject>
#include <cstdint>
#include <memory>

namespace tarvio {

// Default sink of the PulseAudio (or pipewire-pulse) server. Once the
// server has confirmed our subscription to sink and server events, the last
// answer is kept and a read is answered from it, at once, until an event,
// a write of ours or a lost connection says it may be out of date.
class PulseOutputAudio final : public OutputAudio {
public:
    explicit PulseOutputAudio(Clock& clock);
    ~PulseOutputAudio() override;
    void read(std::function<void(std::optional<OutputAudioState>)> done) override;
    void setVolume(double level, std::function<void(bool ok)> done) override;
    void setMuted(bool muted, std::function<void(bool ok)> done) override;
    void setChangeHandler(std::function<void()> handler) override;
    void setWatchingHandler(std::function<void(bool)> handler) override { m_onWatching = std::move(handler); }

    // Reads that went to the server (the rest came from the kept state).
    int serverReads() const { return m_serverReads; }

private:
    struct Answer {
        OutputAudioState state;
        std::uint32_t sink = 0;
    };
    void change(std::function<void(pa_context*, const pa_sink_info*, std::function<void(bool)>*)> apply,
                std::function<void(bool)> done);
    void event(pa_subscription_event_type_t type, std::uint32_t index);
    void outdate() { ++m_epoch; }

    Clock& m_clock;
    QObject m_owner;
    std::function<void()> m_onChange;
    std::function<void(bool)> m_onWatching;
    // Main thread: the kept answer counts only while subscribed, with no
    // write of ours in flight and nothing heard since it was asked (epoch).
    bool m_subscribed = false;
    int m_writes = 0;
    std::uint64_t m_epoch = 0;
    std::optional<Answer> m_kept;
    std::uint64_t m_keptEpoch = 0;
    int m_serverReads = 0;
    std::unique_ptr<PulseClient> m_client;
};

} // namespace tarvio
