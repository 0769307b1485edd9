#pragma once

#include "platform/clock.h"
#include "platform/linux/pulseclient.h"
#include "platform/outputaudio.h"

#include <QObject>
#include <memory>

namespace tarvio {

// Default sink of the PulseAudio (or pipewire-pulse) server.
class PulseOutputAudio final : public OutputAudio {
public:
    explicit PulseOutputAudio(Clock& clock);
    ~PulseOutputAudio() override;
    void read(std::function<void(std::optional<OutputAudioState>)> done) override;
    void setVolume(double level, std::function<void(bool ok)> done) override;
    void setMuted(bool muted, std::function<void(bool ok)> done) override;
    void setChangeHandler(std::function<void()> handler) override;

private:
    void change(std::function<void(pa_context*, const pa_sink_info*, std::function<void(bool)>*)> apply,
                std::function<void(bool)> done);

    Clock& m_clock;
    QObject m_owner;
    std::function<void()> m_onChange;
    std::unique_ptr<PulseClient> m_client;
};

} // namespace tarvio
