#pragma once

#include "platform/clock.h"
#include "platform/linux/pulseclient.h"
#include "platform/outputdevices.h"

#include <QObject>
#include <map>
#include <memory>

namespace tarvio {

// Sinks of the PulseAudio (or pipewire-pulse) server.
class PulseOutputDevices final : public OutputDevices {
public:
    explicit PulseOutputDevices(Clock& clock);
    ~PulseOutputDevices() override;
    void read(std::function<void(std::optional<OutputDeviceList>)> done) override;
    void setDefault(std::uint32_t id, std::function<void(bool ok)> done) override;
    void start() override;
    OutputDeviceList cached() const override { return m_cache; }
    void setChangeHandler(std::function<void()> handler) override { m_onChange = std::move(handler); }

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
    void refresh();
    void store(OutputDeviceList list);

    Clock& m_clock;
    QObject m_owner;
    std::function<void()> m_onChange;
    std::map<std::string, std::uint32_t> m_ids; // by sink name
    std::uint32_t m_nextId = 1;
    OutputDeviceList m_cache;
    bool m_started = false;
    std::unique_ptr<PulseClient> m_client;
};

} // namespace tarvio
