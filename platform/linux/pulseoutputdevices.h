#pragma once

#include "platform/clock.h"
#include "platform/linux/pulseclient.h"
#include "platform/outputdevices.h"

#include <QObject>
#include <map>
#include <memory>

namespace tarvio {

// Sinks of the PulseAudio (or pipewire-pulse) server.
class PulseOutputDevices final : public CachedOutputDevices {
public:
    explicit PulseOutputDevices(Clock& clock);
    ~PulseOutputDevices() override;
    void read(std::function<void(std::optional<OutputDeviceList>)> done) override;
    void setDefault(std::uint32_t id, std::function<void(bool ok)> done) override;

private:
    struct Sink {
        std::string name;
        std::string description;
    };
    struct RawList {
        std::vector<Sink> sinks;
        std::string defaultName;
    };
    std::uint32_t idFor(const std::string& name);

    Clock& m_clock;
    QObject m_owner;
    std::map<std::string, std::uint32_t> m_ids; // by sink name
    std::uint32_t m_nextId = 1;
    std::unique_ptr<PulseClient> m_client;
};

} // namespace tarvio
