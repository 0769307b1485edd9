// The sound server module (tarvio-pulse.so): PulseAudio's client, loaded
// once start-up has settled (platform/linux/pulsebackends.h).
#include "platform/linux/pulseaudioclients.h"
#include "platform/linux/pulseinputaudio.h"
#include "platform/linux/pulseoutputaudio.h"
#include "platform/linux/pulseoutputdevices.h"

extern "C" __attribute__((visibility("default"))) tarvio::OutputAudio* tarvio_pulse_output_audio(tarvio::Clock& clock)
{
    return new tarvio::PulseOutputAudio(clock);
}

extern "C" __attribute__((visibility("default"))) tarvio::InputAudio* tarvio_pulse_input_audio(tarvio::Clock& clock)
{
    return new tarvio::PulseInputAudio(clock);
}

extern "C" __attribute__((visibility("default"))) tarvio::OutputDevices* tarvio_pulse_output_devices(tarvio::Clock& clock)
{
    return new tarvio::PulseOutputDevices(clock);
}

extern "C" __attribute__((visibility("default"))) tarvio::AudioClients* tarvio_pulse_audio_clients(tarvio::Clock& clock)
{
    return new tarvio::PulseAudioClients(clock);
}
