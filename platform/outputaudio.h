#pragma once

#include <functional>
#include <optional>

namespace tarvio {

// Volume and mute of the default output device.
struct OutputAudioState {
    double volume = 0; // 0…1
    bool muted = false;
    bool operator==(const OutputAudioState&) const = default;
};

// The system's default audio output. Every call answers once, on the main
// thread; a server that is missing or does not answer in time gives
// nullopt / false.
class OutputAudio {
public:
    virtual ~OutputAudio() = default;
    virtual void read(std::function<void(std::optional<OutputAudioState>)> done) = 0;
    // `level` is clamped to 0…1.
    virtual void setVolume(double level, std::function<void(bool ok)> done) = 0;
    virtual void setMuted(bool muted, std::function<void(bool ok)> done) = 0;
    // Called on the main thread when the default output or its level changes.
    virtual void setChangeHandler(std::function<void()> handler) = 0;
    // Called on the main thread with true once every change is reported
    // through the change handler, and with false when that stops; a backend
    // that never reports changes never calls it.
    virtual void setWatchingHandler(std::function<void(bool watching)>) {}
};

} // namespace tarvio
