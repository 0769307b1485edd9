#include "features/system/power/batterydetails.h"

#include "ui/symbolname.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tarvio {

nlohmann::json accessoryToJson(const BatteryAccessory& a)
{
    return {{"id", a.id.toStdString()}, {"name", a.name.toStdString()}, {"percent", a.percent},
            {"symbol", a.symbol.toStdString()}};
}

std::optional<BatteryAccessory> accessoryFromJson(const nlohmann::json& j)
{
    if (!j.is_object())
        return std::nullopt;
    const auto text = [&j](const char* key) -> const nlohmann::json* {
        const auto it = j.find(key);
        return it != j.end() && it->is_string() ? &*it : nullptr;
    };
    const auto id = text("id"), name = text("name"), symbol = text("symbol");
    const auto percent = j.find("percent");
    if (!id || !name || !symbol || percent == j.end() || !percent->is_number_integer())
        return std::nullopt;
    const auto value = percent->get<std::int64_t>();
    if (value < 0 || value > 100)
        return std::nullopt;
    return BatteryAccessory{QString::fromStdString(id->get<std::string>()), QString::fromStdString(name->get<std::string>()),
                            int(value), QString::fromStdString(symbol->get<std::string>())};
}

namespace batterydetails {

std::optional<int> level(qint64 current, qint64 max)
{
    if (max < 1)
        return std::nullopt;
    const double percent = std::round(double(current) / double(max) * 100.0);
    return int(std::clamp(percent, 0.0, 100.0));
}

std::vector<BatteryAccessory> powerSourceRows(const std::vector<PowerSourceDescription>& sources, int authorization)
{
    std::vector<BatteryAccessory> rows;
    if (authorization != 3)
        return rows;
    for (const PowerSourceDescription& s : sources) {
        if (s.type == QLatin1String("InternalBattery") || s.name.isEmpty() || !s.currentCapacity || !s.maxCapacity)
            continue;
        const auto percent = level(*s.currentCapacity, *s.maxCapacity);
        if (!percent)
            continue;
        rows.push_back({s.name, s.name, *percent, TARVIO_SYMBOL("batteries")});
    }
    return rows;
}

QString chipName(QString brand)
{
    brand.remove(QStringLiteral("Apple "));
    return brand;
}

BatteryDetails read(AccessoryBatteries& source)
{
    const BatteryDetailsReading r = source.readDetails();
    BatteryDetails d;
    d.cycles = r.cycles;
    d.health = r.health;
    d.temperature = r.temperature;
    if (r.chip && !r.chip->isEmpty())
        d.chip = chipName(*r.chip);
    d.computerName = r.computerName;
    d.accessories = powerSourceRows(source.powerSources(), source.bluetoothAuthorization());
    return d;
}

} // namespace batterydetails

BatteryDetailsStore::BatteryDetailsStore(Clock& clock, AccessoryBatteries* source, OffMain offMain, QObject* parent)
    : QObject(parent), m_clock(clock), m_source(source), m_offMain(std::move(offMain))
{
}

BatteryDetailsStore::~BatteryDetailsStore() { *m_alive = false; }

void BatteryDetailsStore::refresh()
{
    if (m_inFlight || !m_source || !m_offMain)
        return;
    if (m_refreshedAt.isValid() && m_refreshedAt.msecsTo(m_clock.now()) < qint64(minimumInterval * 1000))
        return;
    m_inFlight = true;
    AccessoryBatteries* source = m_source;
    std::weak_ptr<bool> alive = m_alive;
    m_offMain([source, alive, this]() -> std::function<void()> {
        auto reading = std::make_shared<BatteryDetails>(batterydetails::read(*source));
        return [alive, reading, this] {
            if (!alive.lock())
                return;
            m_inFlight = false;
            m_refreshedAt = m_clock.now();
            if (*reading == m_value)
                return;
            m_value = std::move(*reading);
            Q_EMIT changed();
        };
    });
}

} // namespace tarvio
