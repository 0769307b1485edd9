#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tarvio {

// A program recording from a microphone (not from a monitor of an output).
struct RecordingClient {
    QString identity; // flatpak app id, else the executable's base name
    qint64 pid = 0;   // 0 when the stream does not say
    bool operator==(const RecordingClient&) const = default;
};

// The sound server's recording streams.
class AudioClients {
public:
    virtual ~AudioClients() = default;
    // `done` runs once on the main thread, maybe before this returns;
    // nothing when no sound server answers.
    virtual void recordingClients(std::function<void(std::optional<std::vector<RecordingClient>>)> done) = 0;
    // Called on the main thread whenever a recording stream may have begun,
    // changed or ended. A backend that cannot tell never calls it.
    virtual void setChangeHandler(std::function<void()> handler) { (void)handler; }
};

} // namespace tarvio
