#pragma once

#include "platform/audioclients.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QObject>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tarvio {

class PulseClient;

namespace pulseprops {
// Who a stream belongs to, from its properties (name and raw value, as the
// server sends them): the portal's app id, else the process binary's base
// name. Nothing when neither is usable text.
std::optional<RecordingClient> recordingClient(const std::vector<std::pair<QByteArray, QByteArray>>& properties);
} // namespace pulseprops

// Recording streams of PulseAudio (or PipeWire's pulse server): those not
// corked, reading from a source that is not a monitor.
class PulseAudioClients final : public AudioClients {
public:
    explicit PulseAudioClients(Clock& clock);
    ~PulseAudioClients() override;
    void recordingClients(std::function<void(std::optional<std::vector<RecordingClient>>)> done) override;

private:
    Clock& m_clock;
    QObject m_owner;
    std::unique_ptr<PulseClient> m_client;
};

} // namespace tarvio
