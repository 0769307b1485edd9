#include "features/system/audio/connectionsservice.h"

#include "model/islandbanner.h"
#include "model/tarviosettings.h"

#include <set>

namespace tarvio {

namespace connections {

namespace {
IslandBanner banner(const OutputDevice& d, bool connected)
{
    IslandBanner b;
    b.title = d.name;
    b.verbatimTitle = true; // a device's own name, never a translation key
    b.detail = connected ? QStringLiteral("Audio device connected") : QStringLiteral("Audio device disconnected");
    b.symbol = QStringLiteral("headphones");
    b.isNeutral = !connected;
    return b;
}

std::set<std::uint32_t> ids(const std::vector<OutputDevice>& list)
{
    std::set<std::uint32_t> s;
    for (const OutputDevice& d : list)
        s.insert(d.id);
    return s;
}
} // namespace

std::vector<IslandBanner> banners(const std::vector<OutputDevice>& previous, const std::vector<OutputDevice>& current)
{
    std::vector<IslandBanner> out;
    const auto before = ids(previous), now = ids(current);
    for (const OutputDevice& d : current)
        if (!before.count(d.id))
            out.push_back(banner(d, true));
    for (const OutputDevice& d : previous)
        if (!now.count(d.id))
            out.push_back(banner(d, false));
    return out;
}

} // namespace connections

ConnectionsService::ConnectionsService(Clock& clock, IslandContext& island, OutputDevices* devices, Host host, QObject* parent)
    : QObject(parent), m_clock(clock), m_island(island), m_devices(devices), m_host(std::move(host))
{
}

ConnectionsService::~ConnectionsService() { *m_alive = false; }

void ConnectionsService::sync()
{
    const TarvioSettings& s = m_island.settings();
    if (m_host.setDeviceDiscoveryEnabled)
        m_host.setDeviceDiscoveryEnabled(s.batteryAlerts);
    if (!s.extra.connectionAlerts)
        return stop();
    if (m_timer.isActive())
        return;
    refresh();
    // A backend that hears the server's notices tells of each change; the
    // slow poll then only covers a server that went away and came back.
    const bool told = m_devices && m_devices->tellsChanges();
    if (told) {
        std::weak_ptr<bool> alive = m_alive;
        m_devices->setChangeHandler([this, alive] {
            if (alive.lock() && m_timer.isActive())
                refresh();
        });
    }
    m_timer.repeat(m_clock, told ? toldPollInterval : pollInterval, [this] { refresh(); });
}

void ConnectionsService::stop()
{
    if (m_devices && m_timer.isActive())
        m_devices->setChangeHandler({});
    m_timer.cancel();
    m_initialized = false;
    ++m_run;
}

void ConnectionsService::refresh()
{
    if (!m_devices)
        return;
    if (m_reading) {
        m_again = true;
        return;
    }
    m_reading = true;
    std::weak_ptr<bool> alive = m_alive;
    const std::uint64_t run = m_run;
    m_devices->read([alive, run, this](std::optional<OutputDeviceList> list) {
        if (!alive.lock())
            return;
        m_reading = false;
        // Begun before a stop: the next start still begins silently.
        apply(std::move(list), run == m_run);
        if (m_again) {
            m_again = false;
            refresh();
        }
    });
}

void ConnectionsService::apply(std::optional<OutputDeviceList> list, bool sameRun)
{
    // A listing that fails reads as no outputs at all.
    const OutputDeviceList current = list.value_or(OutputDeviceList{});
    const bool locked = m_host.screenIsLocked && m_host.screenIsLocked();
    if (sameRun && m_initialized && m_island.settings().extra.connectionAlerts && !locked)
        for (IslandBanner& b : connections::banners(m_outputs, current.devices))
            m_island.showBanner(std::move(b), false);
    const bool changed = current.devices != m_outputs || current.defaultId != m_defaultId;
    m_outputs = current.devices;
    m_defaultId = current.defaultId;
    m_initialized = sameRun || m_initialized;
    if (changed)
        Q_EMIT outputsChanged();
}

void ConnectionsService::select(std::uint32_t id)
{
    if (!m_devices || id == 0)
        return;
    std::weak_ptr<bool> alive = m_alive;
    m_devices->setDefault(id, [alive, this](bool ok) {
        if (ok && alive.lock())
            refresh();
    });
}

} // namespace tarvio
