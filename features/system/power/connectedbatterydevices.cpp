#include "features/system/power/connectedbatterydevices.h"

#include "ui/symbolname.h"

#include "model/islandbanner.h"
#include "model/tarviosettings.h"
#include "platform/base/jsontext.h"
#include "platform/defaults.h"

#include <QTimeZone>
#include <QUuid>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace tarvio {

namespace batterycache {

namespace {
const QDateTime kReference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
}

double referenceSeconds(const QDateTime& t) { return double(kReference.msecsTo(t)) / 1000.0; }

QDateTime fromReferenceSeconds(double seconds) { return kReference.addMSecs(qint64(seconds * 1000.0)); }

QByteArray encode(const Cache& cache)
{
    nlohmann::json devices = nlohmann::json::array();
    for (const BatteryAccessory& a : cache.devices)
        devices.push_back(accessoryToJson(a));
    const std::string text = nlohmann::json{{"date", referenceSeconds(cache.date)}, {"devices", devices}}.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::optional<Cache> decode(QByteArrayView bytes)
{
    const auto json = jsontext::parse(std::string_view(bytes.data(), std::size_t(bytes.size())));
    if (!json || !json->is_object())
        return std::nullopt;
    const auto date = json->find("date"), devices = json->find("devices");
    if (date == json->end() || !date->is_number() || devices == json->end() || !devices->is_array())
        return std::nullopt;
    const double seconds = date->get<double>();
    // Far outside any real date: damaged.
    if (!std::isfinite(seconds) || std::abs(seconds) > 1e11)
        return std::nullopt;
    Cache cache{fromReferenceSeconds(seconds), {}};
    for (const auto& d : *devices) {
        auto row = accessoryFromJson(d);
        if (!row)
            return std::nullopt;
        cache.devices.push_back(std::move(*row));
    }
    return cache;
}

} // namespace batterycache

namespace {
const QString kBatteryDot = QStringLiteral(" \u00B7 ");

QString baseName(const QString& name)
{
    const qsizetype at = name.indexOf(kBatteryDot);
    return at < 0 ? name : name.left(at);
}

std::set<QString> bluetoothNames(const std::vector<BatteryAccessory>& rows)
{
    std::set<QString> names;
    for (const BatteryAccessory& r : rows)
        if (r.id.startsWith(QLatin1String("bt-")))
            names.insert(baseName(r.name).normalized(QString::NormalizationForm_C));
    return names;
}
} // namespace

ConnectedBatteryDevices::ConnectedBatteryDevices(Clock& clock, Defaults& defaults, IslandContext& island,
                                                 AccessoryBatteries* source, OffMain offMain, Host host, QObject* parent)
    : QObject(parent), m_clock(clock), m_defaults(defaults), m_island(island), m_source(source),
      m_offMain(std::move(offMain)), m_host(std::move(host))
{
    const auto bytes = m_defaults.dataValue(QString::fromLatin1(batterycache::key));
    if (!bytes)
        return;
    const auto cache = batterycache::decode(*bytes);
    if (!cache || cache->date.msecsTo(m_clock.now()) >= qint64(refreshInterval * 1000))
        return;
    const bool bluetooth = m_source && m_source->bluetoothAuthorization() == 3;
    for (const BatteryAccessory& a : cache->devices)
        if (bluetooth || a.id.startsWith(QLatin1String("ios-")))
            m_devices.push_back(a);
    m_lastRefresh = cache->date;
}

ConnectedBatteryDevices::~ConnectedBatteryDevices() { *m_alive = false; }

void ConnectedBatteryDevices::start()
{
    if (m_timer.isActive())
        return;
    m_timer.repeat(m_clock, refreshInterval, [this] { refresh(); });
    m_startup.start(m_clock, startupScanDelay, [this] { refresh(); });
}

void ConnectedBatteryDevices::stop()
{
    m_timer.cancel();
    m_startup.cancel();
    ++m_generation;
}

void ConnectedBatteryDevices::setDeviceDiscoveryEnabled(bool batteryAlerts)
{
    const auto& extra = m_island.settings().extra;
    if (batteryAlerts || extra.connectionAlerts || extra.accessoryFullCharge)
        start();
    else
        stop();
}

void ConnectedBatteryDevices::refresh()
{
    if (m_refreshing || !m_source || !m_offMain || !m_host.scan)
        return;
    if (m_lastRefresh.isValid() && m_lastRefresh.msecsTo(m_clock.now()) < qint64(refreshInterval * 1000))
        return;
    m_refreshing = true;
    const std::uint64_t generation = m_generation;
    AccessoryBatteries* source = m_source;
    auto scan = m_host.scan;
    std::weak_ptr<bool> alive = m_alive;
    m_offMain([=, this]() -> std::function<void()> {
        auto rows = std::make_shared<std::vector<BatteryAccessory>>(scan(*source));
        return [=, this] {
            if (alive.lock())
                complete(generation, std::move(*rows));
        };
    });
}

void ConnectedBatteryDevices::complete(std::uint64_t generation, std::vector<BatteryAccessory> rows)
{
    m_refreshing = false;
    if (generation != m_generation)
        return;
    const bool locked = m_host.screenIsLocked && m_host.screenIsLocked();
    const auto& extra = m_island.settings().extra;
    if (m_hasScanned && !locked && extra.connectionAlerts)
        newDeviceAlert(rows);
    if (m_hasScanned && !locked && extra.accessoryFullCharge)
        fullChargeAlerts(rows);
    m_devices = std::move(rows);
    m_hasScanned = true;
    Q_EMIT devicesChanged();
    const QDateTime now = m_clock.now();
    m_defaults.setData(QString::fromLatin1(batterycache::key), batterycache::encode({now, m_devices}));
    m_lastRefresh = now;
}

void ConnectedBatteryDevices::newDeviceAlert(const std::vector<BatteryAccessory>& rows)
{
    const auto before = bluetoothNames(m_devices);
    std::vector<QString> added;
    for (const QString& n : bluetoothNames(rows))
        if (!before.count(n))
            added.push_back(n);
    if (added.empty())
        return;
    // Unicode scalar order: UTF-32 code points, not UTF-16 units.
    std::sort(added.begin(), added.end(), [](const QString& a, const QString& b) { return a.toUcs4() < b.toUcs4(); });
    const QString name = added.front();
    if (!name.contains(QLatin1String("AirPods"), Qt::CaseInsensitive))
        return;
    std::vector<std::pair<int, AccessoryBatteryLevel>> levels;
    QString symbol;
    for (const BatteryAccessory& r : rows) {
        if (baseName(r.name).normalized(QString::NormalizationForm_C) != name)
            continue;
        if (symbol.isEmpty())
            symbol = r.symbol;
        if (r.name.endsWith(kBatteryDot + QLatin1String("Left")))
            levels.push_back({0, {QStringLiteral("L"), r.percent}});
        else if (r.name.endsWith(kBatteryDot + QLatin1String("Right")))
            levels.push_back({1, {QStringLiteral("R"), r.percent}});
        else if (r.name.endsWith(kBatteryDot + QLatin1String("Case")))
            levels.push_back({2, {QStringLiteral("Case"), r.percent}});
        else
            levels.push_back({3, {QStringLiteral("Battery"), r.percent}});
    }
    std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    IslandBanner b;
    b.id = QUuid::createUuid();
    b.title = name;
    b.verbatimTitle = true; // a device's own name
    b.symbol = symbol.isEmpty() ? TARVIO_SYMBOL("airpods") : symbol;
    b.isBattery = true;
    b.preferredWidth = 510;
    for (const auto& [order, level] : levels)
        b.accessoryLevels.append(level);
    m_island.showBanner(std::move(b), false);
}

void ConnectedBatteryDevices::fullChargeAlerts(const std::vector<BatteryAccessory>& rows)
{
    for (const BatteryAccessory& r : rows) {
        if (r.percent != 100)
            continue;
        const auto old = std::find_if(m_devices.begin(), m_devices.end(), [&r](const BatteryAccessory& o) { return o.id == r.id; });
        if (old == m_devices.end() || old->percent >= 100)
            continue;
        IslandBanner b;
        b.id = QUuid::createUuid();
        b.title = r.name;
        b.verbatimTitle = true;
        b.detail = QStringLiteral("Ready to unplug");
        b.symbol = r.symbol;
        b.isBattery = true;
        m_island.showBanner(std::move(b), false);
    }
}

} // namespace tarvio
