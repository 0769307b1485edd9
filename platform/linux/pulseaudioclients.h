#pragma once

#include "platform/audioclients.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QObject>
#include <atomic>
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
// corked, reading from a source that is not a monitor. The server tells of
// every new, changed or removed stream and source: while it does, the last
// listing stands until one comes, so a once-a-second caller asks the server
// nothing while nothing records.
class PulseAudioClients final : public AudioClients {
public:
    explicit PulseAudioClients(Clock& clock);
    ~PulseAudioClients() override;
    void recordingClients(std::function<void(std::optional<std::vector<RecordingClient>>)> done) override;
    void setChangeHandler(std::function<void()> handler) override;

private:
    Clock& m_clock;
    QObject m_owner;
    // Set on the loop thread: the subscription stands, and a count of the
    // server's notices so far.
    std::atomic<bool> m_subscribed = false;
    std::atomic<quint64> m_notices = 0;
    // Main thread: the last listing and the count it was asked at.
    std::optional<std::vector<RecordingClient>> m_listing;
    quint64 m_listingNotices = 0;
    std::function<void()> m_onChange;
    std::unique_ptr<PulseClient> m_client;
};

} // namespace tarvio
