#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tarvio {

// One audio input (a capture device, never a monitor of an output).
struct InputDevice {
    QString uid;  // stable identifier (the server's device name)
    QString name; // human-readable description; outside text
    bool muted = false;
    double volume = 0; // 0…1
    bool operator==(const InputDevice&) const = default;
};

// The system's audio inputs. Answers come once, on the main thread;
// nullopt / false when the server is missing or too slow.
class InputAudio {
public:
    virtual ~InputAudio() = default;
    virtual void devices(std::function<void(std::optional<std::vector<InputDevice>>)> done) = 0;
    virtual void defaultDevice(std::function<void(std::optional<QString> uid)> done) = 0;
    // Changes run one at a time, in the order asked.
    virtual void setMuted(const QString& uid, bool muted, std::function<void(bool ok)> done) = 0;
    virtual void setVolume(const QString& uid, double level, std::function<void(bool ok)> done) = 0;
};

} // namespace tarvio
