#include "features/system/qml/systempanels.h"

#include "features/system/audio/connectionsservice.h"
#include "features/system/audio/levelhud.h"
#include "features/system/audio/hudstate.h"
#include "features/system/power/batterypanel.h"
#include "features/system/power/batterydetails.h"
#include "features/system/power/connectedbatterydevices.h"
#include "model/tarviosettings.h"

namespace tarvio {

namespace {
QVariantMap bar(int percent)
{
    return {{QStringLiteral("width"), batterypanel::barWidth(percent)},
            {QStringLiteral("red"), batterypanel::barIsRed(percent)},
            {QStringLiteral("figure"), batterypanel::figure(percent)}};
}
} // namespace

BatteryPanelModel::BatteryPanelModel(IslandContext& island, std::function<std::optional<BatteryReading>()> battery,
                                     BatteryDetailsStore& details, ConnectedBatteryDevices& devices, QObject* parent)
    : QObject(parent), m_island(island), m_battery(std::move(battery)), m_details(details), m_devices(devices)
{
    connect(&details, &BatteryDetailsStore::changed, this, &BatteryPanelModel::changed);
    connect(&devices, &ConnectedBatteryDevices::devicesChanged, this, &BatteryPanelModel::changed);
    m_watch = island.watchSettings([this](const TarvioSettings& old) {
        if (old.language != m_island.settings().language)
            Q_EMIT changed();
    });
}

BatteryPanelModel::~BatteryPanelModel() = default;

bool BatteryPanelModel::hasReading() const { return m_battery && m_battery().has_value(); }

QVariantMap BatteryPanelModel::computer() const
{
    const auto status = m_battery ? m_battery() : std::nullopt;
    if (!status)
        return {};
    const QString& language = m_island.settings().language;
    const BatteryDetails& d = m_details.value();
    return {{QStringLiteral("externalPower"), status->externalPower},
            {QStringLiteral("title"), batterypanel::title(d, language)},
            {QStringLiteral("timeLine"), batterypanel::timeLine(*status, language)},
            {QStringLiteral("detailsLine"), batterypanel::detailsLine(d, language)},
            {QStringLiteral("bar"), bar(status->percent)}};
}

QVariantList BatteryPanelModel::accessories() const
{
    const QString& language = m_island.settings().language;
    QVariantList list;
    for (const BatteryAccessory& a : batterypanel::rows(m_details.value().accessories, m_devices.devices()))
        list.append(QVariantMap{{QStringLiteral("id"), a.id},
                                {QStringLiteral("name"), batterypanel::accessoryName(a.name, language)},
                                {QStringLiteral("symbol"), a.symbol},
                                {QStringLiteral("bar"), bar(a.percent)}});
    return list;
}

void BatteryPanelModel::shown()
{
    m_details.refresh();
    m_devices.refresh();
}

ConnectionSettingsModel::ConnectionSettingsModel(IslandContext& island, ConnectionsService& connections,
                                                 ConnectedBatteryDevices& devices, QObject* parent)
    : QObject(parent), m_island(island), m_connections(connections), m_devices(devices)
{
    connect(&connections, &ConnectionsService::outputsChanged, this, &ConnectionSettingsModel::changed);
    connect(&devices, &ConnectedBatteryDevices::devicesChanged, this, &ConnectionSettingsModel::changed);
    m_watch = island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); });
}

ConnectionSettingsModel::~ConnectionSettingsModel() = default;

bool ConnectionSettingsModel::connectionAlerts() const { return m_island.settings().extra.connectionAlerts; }

bool ConnectionSettingsModel::accessoryFullCharge() const { return m_island.settings().extra.accessoryFullCharge; }

void ConnectionSettingsModel::setConnectionAlerts(bool on)
{
    m_island.updateSettings([on](TarvioSettings& s) { s.extra.connectionAlerts = on; });
}

void ConnectionSettingsModel::setAccessoryFullCharge(bool on)
{
    m_island.updateSettings([on](TarvioSettings& s) { s.extra.accessoryFullCharge = on; });
}

QVariantList ConnectionSettingsModel::outputs() const
{
    QVariantList list;
    for (const OutputDevice& d : m_connections.outputs())
        list.append(QVariantMap{{QStringLiteral("id"), d.id},
                                {QStringLiteral("name"), d.name},
                                {QStringLiteral("selected"), d.id == m_connections.defaultOutput()}});
    return list;
}

QVariantList ConnectionSettingsModel::batteries() const
{
    QVariantList list;
    for (const BatteryAccessory& a : m_devices.devices())
        list.append(QVariantMap{{QStringLiteral("id"), a.id},
                                {QStringLiteral("name"), a.name},
                                {QStringLiteral("symbol"), a.symbol},
                                {QStringLiteral("figure"), batterypanel::figure(a.percent)}});
    return list;
}

void ConnectionSettingsModel::select(quint32 id) { m_connections.select(id); }

void ConnectionSettingsModel::refresh()
{
    m_connections.refresh();
    m_devices.refresh();
}

void ConnectionSettingsModel::shown()
{
    m_connections.refresh();
    m_devices.start();
}

LevelHudModel::LevelHudModel(HudState& hud, QObject* parent) : QObject(parent), m_hud(hud) {}

QString LevelHudModel::symbol(const QString& kind, double level) const
{
    return levelhud::symbol(kind == QLatin1String("brightness"), level);
}

QString LevelHudModel::percentText(double level) const { return levelhud::percentText(level); }

double LevelHudModel::fillWidth(double level, double width) const { return levelhud::fillWidth(level, width); }

double LevelHudModel::dragLevel(double x, double width) const { return levelhud::dragLevel(x, width); }

QString LevelHudModel::accessibleName(const QString& kind) const
{
    return kind == QLatin1String("brightness") ? QStringLiteral("Brightness") : QStringLiteral("Volume");
}

void LevelHudModel::setLevel(const QString& kind, double level)
{
    if (kind == QLatin1String("brightness"))
        m_hud.setBrightness(level);
    else
        m_hud.setVolume(level);
}

void LevelHudModel::pointerChanged(bool inside) { m_hud.hudPointerChanged(inside); }

} // namespace tarvio
