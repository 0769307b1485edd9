#include "platform/linux/linuxaccessorybatteries.h"

#include "platform/childprocess.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>

using ManagedObjects = QMap<QDBusObjectPath, QMap<QString, QVariantMap>>;
Q_DECLARE_METATYPE(ManagedObjects)

namespace tarvio {

namespace {
const QString kUPower = QStringLiteral("org.freedesktop.UPower");
const QString kBlueZ = QStringLiteral("org.bluez");
constexpr int kBusMs = 1500;

std::optional<qint64> wholeNumber(QByteArrayView text)
{
    bool ok = false;
    const qint64 v = text.toByteArray().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

QByteArray readSmall(const QString& path, qint64 cap = 4096)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(cap);
}

std::vector<QVariantMap> upowerDevices(QDBusConnection bus)
{
    std::vector<QVariantMap> devices;
    if (!bus.isConnected())
        return devices;
    auto list = QDBusMessage::createMethodCall(kUPower, QStringLiteral("/org/freedesktop/UPower"), kUPower,
                                               QStringLiteral("EnumerateDevices"));
    const QDBusMessage reply = bus.call(list, QDBus::Block, kBusMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return devices;
    for (const QDBusObjectPath& p : qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().first())) {
        auto all = QDBusMessage::createMethodCall(kUPower, p.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
                                                  QStringLiteral("GetAll"));
        all << QStringLiteral("org.freedesktop.UPower.Device");
        const QDBusMessage a = bus.call(all, QDBus::Block, kBusMs);
        if (a.type() == QDBusMessage::ReplyMessage && !a.arguments().isEmpty())
            devices.push_back(qdbus_cast<QVariantMap>(a.arguments().first()));
    }
    return devices;
}

std::optional<QMap<QString, QMap<QString, QVariantMap>>> bluezObjects(QDBusConnection bus)
{
    if (!bus.isConnected())
        return std::nullopt;
    static const bool registered = [] {
        qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
        qDBusRegisterMetaType<ManagedObjects>();
        return true;
    }();
    (void)registered;
    auto call = QDBusMessage::createMethodCall(kBlueZ, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                               QStringLiteral("GetManagedObjects"));
    const QDBusMessage reply = bus.call(call, QDBus::Block, kBusMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const auto objects = qdbus_cast<ManagedObjects>(reply.arguments().first());
    QMap<QString, QMap<QString, QVariantMap>> out;
    for (auto it = objects.begin(); it != objects.end(); ++it)
        out.insert(it.key().path(), it.value());
    return out;
}
} // namespace

namespace accessoryreadings {

BatteryDetailsReading fromUPower(const QVariantMap& battery)
{
    BatteryDetailsReading r;
    bool ok = false;
    const qlonglong cycles = battery.value(QStringLiteral("ChargeCycles")).toLongLong(&ok);
    if (ok && cycles >= 0)
        r.cycles = int(std::min<qlonglong>(cycles, 1'000'000));
    const double capacity = battery.value(QStringLiteral("Capacity")).toDouble(&ok);
    if (ok && std::isfinite(capacity) && capacity > 0 && capacity <= 1000)
        r.health = int(std::round(capacity));
    const double temperature = battery.value(QStringLiteral("Temperature")).toDouble(&ok);
    if (ok && std::isfinite(temperature) && temperature > 0 && temperature < 200)
        r.temperature = int(std::trunc(temperature));
    return r;
}

std::optional<int> powerSupplyTemperature(QByteArrayView text)
{
    const auto v = wholeNumber(text);
    if (!v || *v <= 0 || *v >= 2000)
        return std::nullopt;
    return int(*v / 10);
}

std::optional<int> hwmonTemperature(QByteArrayView text)
{
    const auto v = wholeNumber(text);
    if (!v || *v < 10'000 || *v > 70'000)
        return std::nullopt;
    return int(*v / 1000);
}

std::optional<QString> cpuModelName(QByteArrayView cpuinfo)
{
    for (const QByteArray& line : cpuinfo.toByteArray().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != "model name")
            continue;
        QString name = QString::fromUtf8(line.mid(colon + 1)).simplified();
        if (name.isEmpty())
            return std::nullopt;
        return name.left(200);
    }
    return std::nullopt;
}

QString productName(QByteArrayView text)
{
    const QString name = QString::fromUtf8(text.first(std::min<qsizetype>(text.size(), 200))).simplified();
    static const QStringList placeholders{QStringLiteral("To Be Filled By O.E.M."), QStringLiteral("System Product Name"),
                                          QStringLiteral("Default string"), QStringLiteral("Not Applicable")};
    for (const QString& p : placeholders)
        if (name.compare(p, Qt::CaseInsensitive) == 0)
            return {};
    for (const QChar c : name)
        if (!c.isPrint())
            return {};
    return name;
}

std::optional<PowerSourceDescription> accessoryFromUPower(const QVariantMap& device)
{
    bool ok = false;
    const uint type = device.value(QStringLiteral("Type")).toUInt(&ok);
    if (!ok || type <= 3)
        return std::nullopt;
    const double percent = device.value(QStringLiteral("Percentage")).toDouble(&ok);
    if (!ok || !std::isfinite(percent) || percent < 0)
        return std::nullopt;
    QString name = device.value(QStringLiteral("Model")).toString().simplified();
    if (name.isEmpty())
        name = device.value(QStringLiteral("Vendor")).toString().simplified();
    if (name.isEmpty())
        return std::nullopt;
    return PowerSourceDescription{name.left(200), QString::number(type), qint64(std::llround(std::min(percent, 1000.0))), 100};
}

QByteArray bluetoothProfile(const QMap<QString, QMap<QString, QVariantMap>>& objects)
{
    QJsonArray connected;
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const auto device = it->find(QStringLiteral("org.bluez.Device1"));
        const auto battery = it->find(QStringLiteral("org.bluez.Battery1"));
        if (device == it->end() || battery == it->end() || !device->value(QStringLiteral("Connected")).toBool())
            continue;
        bool ok = false;
        const uint level = battery->value(QStringLiteral("Percentage")).toUInt(&ok);
        QString name = device->value(QStringLiteral("Alias")).toString().simplified();
        if (name.isEmpty())
            name = device->value(QStringLiteral("Name")).toString().simplified();
        if (!ok || level > 100 || name.isEmpty())
            continue;
        connected.append(QJsonObject{{name, QJsonObject{{QStringLiteral("device_batteryLevelMain"),
                                                           QString::number(level) + QStringLiteral(" %")}}}});
    }
    const QJsonObject controller{{QStringLiteral("device_connected"), connected}};
    return QJsonDocument(QJsonObject{{QStringLiteral("SPBluetoothDataType"), QJsonArray{controller}}})
        .toJson(QJsonDocument::Compact);
}

} // namespace accessoryreadings

LinuxAccessoryBatteries::LinuxAccessoryBatteries() : LinuxAccessoryBatteries(Paths{}) {}

LinuxAccessoryBatteries::LinuxAccessoryBatteries(Paths paths, int toolTimeoutMs, QDBusConnection systemBus)
    : m_paths(std::move(paths)), m_toolTimeoutMs(toolTimeoutMs), m_bus(std::move(systemBus))
{
}

int LinuxAccessoryBatteries::bluetoothAuthorization()
{
    const auto objects = bluezObjects(m_bus);
    if (objects)
        for (const auto& interfaces : *objects)
            if (interfaces.contains(QStringLiteral("org.bluez.Adapter1")))
                return 3;
    return 2;
}

BatteryDetailsReading LinuxAccessoryBatteries::readDetails()
{
    BatteryDetailsReading r;
    bool haveBattery = false;
    for (const QVariantMap& d : upowerDevices(m_bus))
        if (d.value(QStringLiteral("Type")).toUInt() == 2 && d.value(QStringLiteral("PowerSupply")).toBool()) {
            r = accessoryreadings::fromUPower(d);
            haveBattery = true;
            break;
        }
    if (!haveBattery) {
        // Without the service the kernel still names cycles and charge.
        for (const QFileInfo& e : QDir(m_paths.powerSupply).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (readSmall(e.filePath() + QStringLiteral("/type")).trimmed() != "Battery")
                continue;
            haveBattery = true;
            if (const auto c = wholeNumber(readSmall(e.filePath() + QStringLiteral("/cycle_count"))); c && *c >= 0)
                r.cycles = int(std::min<qint64>(*c, 1'000'000));
            const auto full = wholeNumber(readSmall(e.filePath() + QStringLiteral("/energy_full")));
            const auto design = wholeNumber(readSmall(e.filePath() + QStringLiteral("/energy_full_design")));
            if (full && design && *design > 0 && *full >= 0)
                r.health = int(std::round(double(*full) / double(*design) * 100.0));
            break;
        }
    }
    if (haveBattery && !r.temperature)
        for (const QFileInfo& e : QDir(m_paths.powerSupply).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (readSmall(e.filePath() + QStringLiteral("/type")).trimmed() == "Battery")
                if ((r.temperature = accessoryreadings::powerSupplyTemperature(readSmall(e.filePath() + QStringLiteral("/temp")))))
                    break;
    if (haveBattery && !r.temperature)
        for (const QFileInfo& e : QDir(m_paths.hwmon).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
            for (const QString& f : QDir(e.filePath()).entryList({QStringLiteral("temp*_input")}, QDir::Files, QDir::Name))
                if ((r.temperature = accessoryreadings::hwmonTemperature(readSmall(e.filePath() + u'/' + f))))
                    break;
            if (r.temperature)
                break;
        }
    r.chip = accessoryreadings::cpuModelName(readSmall(m_paths.cpuinfo, 1 << 20));
    r.computerName = accessoryreadings::productName(readSmall(m_paths.productName));
    return r;
}

std::vector<PowerSourceDescription> LinuxAccessoryBatteries::powerSources()
{
    std::vector<PowerSourceDescription> out;
    for (const QVariantMap& d : upowerDevices(m_bus))
        if (auto a = accessoryreadings::accessoryFromUPower(d))
            out.push_back(std::move(*a));
    return out;
}

std::optional<QByteArray> LinuxAccessoryBatteries::bluetoothReport()
{
    const auto objects = bluezObjects(m_bus);
    if (!objects)
        return std::nullopt;
    return accessoryreadings::bluetoothProfile(*objects);
}

bool LinuxAccessoryBatteries::isExecutable(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

std::optional<QString> LinuxAccessoryBatteries::output(const QString& executable, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    // Never read: a tool that writes much there must not block on it.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    keepOnlyStandardStreams(process);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(m_toolTimeoutMs))
        return std::nullopt;
    QByteArray out;
    QElapsedTimer timer;
    timer.start();
    bool overflow = false;
    while (process.state() != QProcess::NotRunning) {
        const qint64 left = m_toolTimeoutMs - timer.elapsed();
        if (left <= 0)
            break;
        process.waitForReadyRead(int(std::min<qint64>(left, 200)));
        out += process.readAllStandardOutput();
        if (out.size() > toolOutputCap) {
            overflow = true;
            break;
        }
    }
    if (process.state() != QProcess::NotRunning) {
        // A tool that hangs or floods ends here; the scan goes on.
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    out += process.readAllStandardOutput();
    if (overflow || out.size() > toolOutputCap || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    // Invalid or cut-off sequences do not survive the round trip.
    QString text = QString::fromUtf8(out);
    if (text.toUtf8() != out)
        return std::nullopt;
    return text;
}

} // namespace tarvio
