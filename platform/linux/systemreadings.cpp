#include "platform/linux/systemreadings.h"

#include "platform/base/saturating.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace tarvio {

namespace {

QString text(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.read(4096)).trimmed();
}

std::optional<qint64> number(const QString& path)
{
    bool ok = false;
    const qint64 v = text(path).toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

int percent(double value)
{
    return int(std::clamp<std::int64_t>(saturatingRound(value), 0, 100));
}

QStringList entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    names.sort();
    return names;
}

} // namespace

std::optional<BatteryReading> batteryFromPowerSupply(const QString& folder)
{
    bool mainsKnown = false, mainsOnline = false;
    std::optional<BatteryReading> battery;
    std::optional<QString> status;
    for (const QString& name : entries(folder)) {
        const QString dir = folder + '/' + name + '/';
        const QString type = text(dir + "type");
        if (type == QLatin1String("Mains") || type.startsWith(QLatin1String("USB"))) {
            mainsKnown = true;
            mainsOnline = mainsOnline || number(dir + "online").value_or(0) == 1;
            continue;
        }
        if (battery || type != QLatin1String("Battery") || text(dir + "scope") == QLatin1String("Device") ||
            number(dir + "present").value_or(1) == 0)
            continue;
        std::optional<double> level;
        if (auto c = number(dir + "capacity"))
            level = double(*c);
        else if (auto now = number(dir + "energy_now"), full = number(dir + "energy_full"); now && full && *full > 0)
            level = 100.0 * double(*now) / double(*full);
        else if (auto now = number(dir + "charge_now"), full = number(dir + "charge_full"); now && full && *full > 0)
            level = 100.0 * double(*now) / double(*full);
        if (!level)
            continue;
        BatteryReading r;
        r.percent = percent(*level);
        status = text(dir + "status");
        r.charging = *status == QLatin1String("Charging");
        if (*status == QLatin1String("Discharging")) {
            std::optional<double> hours;
            if (auto e = number(dir + "energy_now"), p = number(dir + "power_now"); e && p && *p > 0)
                hours = double(*e) / double(*p);
            else if (auto c = number(dir + "charge_now"), i = number(dir + "current_now"); c && i && *i > 0)
                hours = double(*c) / double(*i);
            if (hours && *hours * 60 >= 1)
                r.remainingMinutes = int(saturatingInt<std::int32_t>(*hours * 60));
        }
        battery = r;
    }
    if (!battery)
        return std::nullopt;
    battery->externalPower = mainsKnown ? mainsOnline : *status != QLatin1String("Discharging");
    if (battery->externalPower)
        battery->remainingMinutes.reset();
    return battery;
}

std::optional<BatteryReading> batteryFromUPower(const std::vector<UPowerDevice>& devices, std::optional<bool> onBattery)
{
    bool lineKnown = false, lineOnline = false;
    for (const auto& d : devices)
        if (d.type == 1) {
            lineKnown = true;
            lineOnline = lineOnline || d.online;
        }
    for (const auto& d : devices) {
        if (d.type != 2 || !d.powerSupply || !d.present)
            continue;
        BatteryReading r;
        r.percent = percent(d.percentage);
        r.charging = d.state == 1;
        if (lineKnown)
            r.externalPower = lineOnline;
        else if (onBattery)
            r.externalPower = !*onBattery;
        else
            r.externalPower = d.state == 1 || d.state == 4 || d.state == 5;
        if (!r.externalPower && d.timeToEmpty >= 60)
            r.remainingMinutes = int(std::min<qint64>(d.timeToEmpty / 60, INT32_MAX));
        return r;
    }
    return std::nullopt;
}

double Backlight::level() const
{
    return maxBrightness > 0 ? clampFinite(double(brightness) / double(maxBrightness), 0, 1, 0) : 0;
}

std::optional<Backlight> readBacklight(const QString& folder)
{
    std::optional<Backlight> best;
    int bestRank = 99;
    for (const QString& name : entries(folder)) {
        const QString dir = folder + '/' + name + '/';
        const QString type = text(dir + "type");
        const int rank = type == QLatin1String("firmware") ? 0 : type == QLatin1String("platform") ? 1 : 2;
        const auto b = number(dir + "brightness"), m = number(dir + "max_brightness");
        if (!b || !m || *m <= 0 || rank >= bestRank)
            continue;
        best = Backlight{name, std::clamp<qint64>(*b, 0, *m), *m};
        bestRank = rank;
    }
    return best;
}

std::vector<CameraDevice> videoNodes(const QString& sysFolder, const QString& devFolder)
{
    std::vector<CameraDevice> out;
    QStringList names = QDir(sysFolder).entryList({"video*"}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.mid(5).toInt() < b.mid(5).toInt();
    });
    for (const QString& name : names) {
        // Capture nodes are the device's first; metadata nodes have index 1.
        if (number(sysFolder + '/' + name + "/index").value_or(0) != 0)
            continue;
        QString label = text(sysFolder + '/' + name + "/name");
        out.push_back({devFolder + '/' + name, label.isEmpty() ? name : label});
    }
    return out;
}

std::set<QString> nodesHeldOpen(const QString& procFolder, const std::set<QString>& nodes)
{
    std::set<QString> held;
    if (nodes.empty())
        return held;
    const QStringList pids = QDir(procFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool numeric = false;
        pid.toLongLong(&numeric);
        if (!numeric)
            continue;
        // Processes and descriptors come and go during the scan; a vanished
        // one simply has no links.
        QDir fds(procFolder + '/' + pid + "/fd");
        for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            if (!fd.isSymLink())
                continue;
            const QString target = fd.symLinkTarget();
            if (nodes.count(target))
                held.insert(target);
        }
        if (held.size() == nodes.size())
            break;
    }
    return held;
}

} // namespace tarvio
