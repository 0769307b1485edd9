#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

// Records the default microphone as 16 kHz mono signed 16-bit PCM into a WAV
// file of its own making. One recording at a time.
class AudioRecorder {
public:
    virtual ~AudioRecorder() = default;
    // Access to sound: an input device is there to record from.
    virtual bool hasInput() const = 0;
    // Creates `path` (which must not exist) with mode 0600 and records into
    // it for `seconds`, then stops by itself. An error text when it cannot.
    virtual std::optional<QString> start(const QString& path, double seconds) = 0;
    // Ends the recording and completes the file's header; nothing when idle.
    virtual void stop() = 0;
};

} // namespace tarvio
