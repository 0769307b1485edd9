#include "platform/linux/upowerpowersource.h"

#include "platform/linux/asyncreply.h"
#include "platform/linux/dbussignal.h"
#include "platform/linux/systemreadings.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDir>

namespace tarvio {

namespace {
const QString kService = QStringLiteral("org.freedesktop.UPower");
const QString kPath = QStringLiteral("/org/freedesktop/UPower");
const QString kDevice = QStringLiteral("org.freedesktop.UPower.Device");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr double kStepDeadline = 1.0; // leaves time for the sysfs fallback

UPowerDevice device(const QVariantMap& p)
{
    UPowerDevice d;
    d.type = p.value("Type").toUInt();
    d.powerSupply = p.value("PowerSupply").toBool();
    d.present = p.value("IsPresent").toBool();
    d.percentage = p.value("Percentage").toDouble();
    d.state = p.value("State").toUInt();
    d.timeToEmpty = p.value("TimeToEmpty").toLongLong();
    d.online = p.value("Online").toBool();
    return d;
}
} // namespace

UPowerPowerSource::UPowerPowerSource(Clock& clock, QDBusConnection systemBus, QString powerSupplyFolder)
    : m_clock(clock), m_bus(std::move(systemBus)), m_folder(std::move(powerSupplyFolder))
{
    m_relay = new DBusSignalRelay(
        [this](const QDBusMessage&) {
            if (m_onChange)
                m_onChange();
        },
        &m_owner);
    if (m_bus.isConnected()) {
        m_watching = m_relay->connectTo(m_bus, kService, QString(), kProperties, "PropertiesChanged")
            && m_relay->connectTo(m_bus, kService, kPath, kService, "DeviceAdded")
            && m_relay->connectTo(m_bus, kService, kPath, kService, "DeviceRemoved");
        // The service coming or going is a change too: its signals stop or
        // start, and the reading moves between it and the sysfs files.
        auto* services = new QDBusServiceWatcher(kService, m_bus,
                                                 QDBusServiceWatcher::WatchForRegistration
                                                     | QDBusServiceWatcher::WatchForUnregistration,
                                                 &m_owner);
        QObject::connect(services, &QDBusServiceWatcher::serviceOwnerChanged, &m_owner, [this] {
            m_answeredByService = false;
            if (m_onChange)
                m_onChange();
        });
    }
}

UPowerPowerSource::~UPowerPowerSource() = default;

void UPowerPowerSource::read(std::function<void(std::optional<BatteryReading>)> done)
{
    auto reply = OnceReply<BatteryReading>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    QObject* owner = &m_owner;
    Clock* clock = &m_clock;
    const QString folder = m_folder;
    auto fallback = [=, this] {
        m_answeredByService = false;
        // Most desktops have no power supply at all: they answer at once,
        // so a read at rest starts no work on another thread.
        if (QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
            return reply->finish(std::nullopt);
        runOffMain<BatteryReading>(
            owner, *clock, kStepDeadline, [folder] { return batteryFromPowerSupply(folder); },
            [reply](std::optional<BatteryReading> r) { reply->finish(r); });
    };
    const QDBusConnection bus = m_bus;
    auto enumerate = QDBusMessage::createMethodCall(kService, kPath, kService, "EnumerateDevices");
    dbusCall(
        owner, m_clock, bus, enumerate,
        [=, this](std::optional<QDBusMessage> m) {
            if (!m || m->arguments().isEmpty())
                return fallback();
            m_answeredByService = true;
            const auto paths = qdbus_cast<QList<QDBusObjectPath>>(m->arguments().first());
            auto devices = std::make_shared<std::vector<UPowerDevice>>();
            auto left = std::make_shared<int>(int(paths.size()) + 1);
            auto onBattery = std::make_shared<std::optional<bool>>();
            auto step = [=] {
                if (--*left == 0)
                    reply->finish(batteryFromUPower(*devices, *onBattery));
            };
            auto get = QDBusMessage::createMethodCall(kService, kPath, kProperties, "Get");
            get << kService << QStringLiteral("OnBattery");
            dbusCall(
                owner, *clock, bus, get,
                [=](std::optional<QDBusMessage> g) {
                    if (g && !g->arguments().isEmpty())
                        *onBattery = qvariant_cast<QDBusVariant>(g->arguments().first()).variant().toBool();
                    step();
                },
                kStepDeadline);
            for (const QDBusObjectPath& p : paths) {
                auto all = QDBusMessage::createMethodCall(kService, p.path(), kProperties, "GetAll");
                all << kDevice;
                dbusCall(
                    owner, *clock, bus, all,
                    [=](std::optional<QDBusMessage> a) {
                        if (a && !a->arguments().isEmpty())
                            devices->push_back(device(qdbus_cast<QVariantMap>(a->arguments().first())));
                        step();
                    },
                    kStepDeadline);
            }
        },
        kStepDeadline);
}

} // namespace tarvio
