#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvio {

struct OutputDevice {
    // Stable for the service's lifetime (the server's own indices change on
    // reconnect); never 0.
    std::uint32_t id = 0;
    std::string uid; // the server's device name
    QString name;    // the description the system shows
    bool operator==(const OutputDevice&) const = default;
};

struct OutputDeviceList {
    std::vector<OutputDevice> devices;
    std::uint32_t defaultId = 0; // 0: no default known
    bool operator==(const OutputDeviceList&) const = default;
};

// The system's audio outputs and which one is the default. Every call
// answers once, on the main thread; a missing or silent server gives
// nullopt / false. The last list read is kept for callers that cannot wait.
class OutputDevices {
public:
    virtual ~OutputDevices() = default;
    virtual void read(std::function<void(std::optional<OutputDeviceList>)> done) = 0;
    // Fails for an id the last list does not have.
    virtual void setDefault(std::uint32_t id, std::function<void(bool ok)> done) = 0;

    // Reads the list now and again whenever the outputs or the default change.
    virtual void start() = 0;
    // The last list read (empty before the first answer or without a server).
    // A default being set shows here at once; a refusal restores the old.
    virtual OutputDeviceList cached() const = 0;
    // Called on the main thread after the cached list changed.
    virtual void setChangeHandler(std::function<void()> handler) = 0;
};

} // namespace tarvio
