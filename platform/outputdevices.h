#pragma once

#include <QString>

#include <algorithm>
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
    // True once the list is read again on every notice of the server, so
    // the change handler hears of each change without polling.
    virtual bool tellsChanges() const { return false; }
};

// The cache every backend keeps in the same way: filled by read() on start
// and on refresh(), with the change handler called only on a real change.
class CachedOutputDevices : public OutputDevices {
public:
    void start() override
    {
        if (m_started)
            return;
        m_started = true;
        refresh();
    }
    OutputDeviceList cached() const override { return m_cache; }
    void setChangeHandler(std::function<void()> handler) override { m_onChange = std::move(handler); }
    bool tellsChanges() const override { return m_started; }

protected:
    bool isStarted() const { return m_started; }
    // A server that does not answer keeps the last list; setting a default
    // then fails and says so.
    void refresh()
    {
        read([this](std::optional<OutputDeviceList> list) {
            if (list)
                store(std::move(*list));
        });
    }
    void store(OutputDeviceList list)
    {
        if (list == m_cache)
            return;
        m_cache = std::move(list);
        notify();
    }
    // The cached device with `id` (never 0), or nullptr.
    const OutputDevice* cachedDevice(std::uint32_t id) const
    {
        const auto it = std::find_if(m_cache.devices.begin(), m_cache.devices.end(),
                                     [id](const OutputDevice& d) { return d.id == id; });
        return id == 0 || it == m_cache.devices.end() ? nullptr : &*it;
    }
    // A default being set shows in the cache at once.
    void showDefault(std::uint32_t id)
    {
        if (m_cache.defaultId == id)
            return;
        m_cache.defaultId = id;
        notify();
    }

private:
    void notify()
    {
        if (m_onChange)
            m_onChange();
    }
    OutputDeviceList m_cache;
    bool m_started = false;
    std::function<void()> m_onChange;
};

} // namespace tarvio
