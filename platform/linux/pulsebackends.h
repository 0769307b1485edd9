#pragma once

#include "platform/audioclients.h"
#include "platform/clock.h"
#include "platform/inputaudio.h"
#include "platform/ondemandmodule.h"
#include "platform/outputaudio.h"
#include "platform/outputdevices.h"

namespace tarvio {

// The sound server's backends (PulseOutputAudio and its kind), made by
// tarvio-pulse.so at their first use: a start neither maps libpulse nor
// starts the client's threads before its first frame. Without the module
// they answer as a machine without a sound server.
class OnDemandOutputAudio final : public OutputAudio {
public:
    explicit OnDemandOutputAudio(Clock& clock);
    void read(std::function<void(std::optional<OutputAudioState>)> done) override;
    void setVolume(double level, std::function<void(bool ok)> done) override;
    void setMuted(bool muted, std::function<void(bool ok)> done) override;
    void setChangeHandler(std::function<void()> handler) override;
    void setWatchingHandler(std::function<void(bool)> handler) override;

private:
    OnDemandBackend<OutputAudio> m_backend;
};

class OnDemandInputAudio final : public InputAudio {
public:
    explicit OnDemandInputAudio(Clock& clock);
    void devices(std::function<void(std::optional<std::vector<InputDevice>>)> done) override;
    void defaultDevice(std::function<void(std::optional<QString>)> done) override;
    void setMuted(const QString& uid, bool muted, std::function<void(bool ok)> done) override;
    void setVolume(const QString& uid, double level, std::function<void(bool ok)> done) override;

private:
    OnDemandBackend<InputAudio> m_backend;
};

class OnDemandOutputDevices final : public OutputDevices {
public:
    explicit OnDemandOutputDevices(Clock& clock);
    void read(std::function<void(std::optional<OutputDeviceList>)> done) override;
    void setDefault(std::uint32_t id, std::function<void(bool ok)> done) override;
    void start() override;
    OutputDeviceList cached() const override;
    void setChangeHandler(std::function<void()> handler) override;
    // Asked while start-up still holds the module back: once started, the
    // backend it makes tells every change, and without the module there is
    // no server whose changes a poll could see.
    bool tellsChanges() const override;

private:
    OnDemandBackend<OutputDevices> m_backend;
    bool m_started = false;
};

class OnDemandAudioClients final : public AudioClients {
public:
    explicit OnDemandAudioClients(Clock& clock);
    void recordingClients(std::function<void(std::optional<std::vector<RecordingClient>>)> done) override;
    void setChangeHandler(std::function<void()> handler) override;

private:
    OnDemandBackend<AudioClients> m_backend;
};

} // namespace tarvio
