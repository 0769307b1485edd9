#include "platform/linux/pulsebackends.h"

namespace tarvio {

namespace {

constexpr const char* pulseModuleFile = "tarvio-pulse.so";

template <class Interface>
typename OnDemandBackend<Interface>::Make pulseMaker(Clock& clock, const char* entryName)
{
    return [&clock, entryName]() -> std::unique_ptr<Interface> {
        using Entry = Interface* (*)(Clock&);
        const auto entry = onDemandEntry<Entry>(pulseModuleFile, entryName);
        return std::unique_ptr<Interface>(entry ? entry(clock) : nullptr);
    };
}

} // namespace

OnDemandOutputAudio::OnDemandOutputAudio(Clock& clock)
    : m_backend(pulseMaker<OutputAudio>(clock, "tarvio_pulse_output_audio"))
{
}

void OnDemandOutputAudio::read(std::function<void(std::optional<OutputAudioState>)> done)
{
    m_backend.use([done](OutputAudio& b) { b.read(done); }, [done] { done(std::nullopt); });
}

void OnDemandOutputAudio::setVolume(double level, std::function<void(bool ok)> done)
{
    m_backend.use([level, done](OutputAudio& b) { b.setVolume(level, done); }, [done] { done(false); });
}

void OnDemandOutputAudio::setMuted(bool muted, std::function<void(bool ok)> done)
{
    m_backend.use([muted, done](OutputAudio& b) { b.setMuted(muted, done); }, [done] { done(false); });
}

void OnDemandOutputAudio::setChangeHandler(std::function<void()> handler)
{
    m_backend.use([handler = std::move(handler)](OutputAudio& b) { b.setChangeHandler(handler); });
}

void OnDemandOutputAudio::setWatchingHandler(std::function<void(bool)> handler)
{
    m_backend.use([handler = std::move(handler)](OutputAudio& b) { b.setWatchingHandler(handler); });
}

OnDemandInputAudio::OnDemandInputAudio(Clock& clock) : m_backend(pulseMaker<InputAudio>(clock, "tarvio_pulse_input_audio")) {}

void OnDemandInputAudio::devices(std::function<void(std::optional<std::vector<InputDevice>>)> done)
{
    m_backend.use([done](InputAudio& b) { b.devices(done); }, [done] { done(std::nullopt); });
}

void OnDemandInputAudio::defaultDevice(std::function<void(std::optional<QString>)> done)
{
    m_backend.use([done](InputAudio& b) { b.defaultDevice(done); }, [done] { done(std::nullopt); });
}

void OnDemandInputAudio::setMuted(const QString& uid, bool muted, std::function<void(bool ok)> done)
{
    m_backend.use([uid, muted, done](InputAudio& b) { b.setMuted(uid, muted, done); }, [done] { done(false); });
}

void OnDemandInputAudio::setVolume(const QString& uid, double level, std::function<void(bool ok)> done)
{
    m_backend.use([uid, level, done](InputAudio& b) { b.setVolume(uid, level, done); }, [done] { done(false); });
}

OnDemandOutputDevices::OnDemandOutputDevices(Clock& clock)
    : m_backend(pulseMaker<OutputDevices>(clock, "tarvio_pulse_output_devices"))
{
}

void OnDemandOutputDevices::read(std::function<void(std::optional<OutputDeviceList>)> done)
{
    m_backend.use([done](OutputDevices& b) { b.read(done); }, [done] { done(std::nullopt); });
}

void OnDemandOutputDevices::setDefault(std::uint32_t id, std::function<void(bool ok)> done)
{
    m_backend.use([id, done](OutputDevices& b) { b.setDefault(id, done); }, [done] { done(false); });
}

void OnDemandOutputDevices::start()
{
    m_started = true;
    m_backend.use([](OutputDevices& b) { b.start(); });
}

bool OnDemandOutputDevices::tellsChanges() const
{
    const OutputDevices* made = m_backend.made();
    return made ? made->tellsChanges() : m_started;
}

OutputDeviceList OnDemandOutputDevices::cached() const
{
    const OutputDevices* made = m_backend.made();
    return made ? made->cached() : OutputDeviceList{};
}

void OnDemandOutputDevices::setChangeHandler(std::function<void()> handler)
{
    m_backend.use([handler = std::move(handler)](OutputDevices& b) { b.setChangeHandler(handler); });
}

OnDemandAudioClients::OnDemandAudioClients(Clock& clock)
    : m_backend(pulseMaker<AudioClients>(clock, "tarvio_pulse_audio_clients"))
{
}

void OnDemandAudioClients::recordingClients(std::function<void(std::optional<std::vector<RecordingClient>>)> done)
{
    m_backend.use([done](AudioClients& b) { b.recordingClients(done); }, [done] { done(std::nullopt); });
}

void OnDemandAudioClients::setChangeHandler(std::function<void()> handler)
{
    m_backend.use([handler = std::move(handler)](AudioClients& b) { b.setChangeHandler(handler); });
}

} // namespace tarvio
