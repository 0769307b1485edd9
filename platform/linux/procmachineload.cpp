#include "platform/linux/procmachineload.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <sys/statvfs.h>

namespace tarvio {

namespace {

// The files read here are a few kilobytes; anything longer is cut off.
QByteArray readSmall(const QString& path, qint64 limit = 64 * 1024)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return f.read(limit);
}

std::optional<std::uint64_t> unsignedIn(const QByteArray& text, int base = 10)
{
    bool ok = false;
    const std::uint64_t v = text.trimmed().toULongLong(&ok, base);
    return ok ? std::optional(v) : std::nullopt;
}

QStringList sortedEntries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    names.sort();
    return names;
}

} // namespace

std::optional<CPUCounters> parseProcStat(const QByteArray& text)
{
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.value(0) != "cpu")
            continue;
        // user nice system idle [iowait irq softirq ...]
        std::uint64_t v[7] = {};
        const int present = int(std::min<qsizetype>(f.size() - 1, 7));
        if (present < 4)
            return std::nullopt;
        for (int i = 0; i < present; ++i) {
            const auto n = unsignedIn(f[i + 1]);
            if (!n)
                return std::nullopt;
            v[i] = *n;
        }
        CPUCounters c;
        c.user = std::uint32_t(v[0]);
        c.nice = std::uint32_t(v[1]);
        c.system = std::uint32_t(v[2] + v[5] + v[6]);
        c.idle = std::uint32_t(v[3] + v[4]);
        return c;
    }
    return std::nullopt;
}

std::optional<MemoryReading> parseMeminfo(const QByteArray& text)
{
    std::optional<std::uint64_t> total, available;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon);
        if (name != "MemTotal" && name != "MemAvailable")
            continue;
        QList<QByteArray> f = line.mid(colon + 1).simplified().split(' ');
        const auto kb = unsignedIn(f.value(0));
        // Both lines are in kB; a figure too large to be bytes is damaged.
        if (!kb || *kb > UINT64_MAX / 1024 || (f.size() > 1 && f[1] != "kB"))
            return std::nullopt;
        (name == "MemTotal" ? total : available) = *kb * 1024;
    }
    if (!total || !available || *total == 0 || *available > *total)
        return std::nullopt;
    return MemoryReading{*total - *available, *total};
}

std::optional<double> parseUptime(const QByteArray& text)
{
    bool ok = false;
    const double v = text.simplified().split(' ').value(0).toDouble(&ok);
    return ok && std::isfinite(v) && v >= 0 ? std::optional(v) : std::nullopt;
}

std::optional<NetworkBytes> networkBytesIn(const QString& netFolder)
{
    constexpr std::uint64_t up = 0x1, loopback = 0x8;
    const QStringList names = sortedEntries(netFolder);
    if (names.isEmpty())
        return std::nullopt;
    NetworkBytes sum;
    for (const QString& name : names) {
        const QString dir = netFolder + '/' + name + '/';
        const QByteArray flagsText = readSmall(dir + "flags").trimmed();
        const auto flags = unsignedIn(flagsText.startsWith("0x") ? flagsText.mid(2) : flagsText, 16);
        if (!flags || !(*flags & up) || (*flags & loopback))
            continue;
        const auto rx = unsignedIn(readSmall(dir + "statistics/rx_bytes"));
        const auto tx = unsignedIn(readSmall(dir + "statistics/tx_bytes"));
        if (!rx || !tx)
            continue;
        sum.received += *rx;
        sum.sent += *tx;
    }
    return sum;
}

std::vector<std::optional<double>> graphicsBusyIn(const QString& drmFolder)
{
    static const QRegularExpression card(QStringLiteral("^card[0-9]+$"));
    std::vector<std::optional<double>> out;
    for (const QString& name : sortedEntries(drmFolder)) {
        if (!card.match(name).hasMatch())
            continue;
        QFile f(drmFolder + '/' + name + "/device/gpu_busy_percent");
        if (!f.exists())
            continue;
        bool ok = false;
        const double v = readSmall(f.fileName()).trimmed().toDouble(&ok);
        out.push_back(ok ? std::optional(v) : std::nullopt);
    }
    return out;
}

ProcMachineLoad::ProcMachineLoad(QString procFolder, QString sysFolder)
    : m_proc(std::move(procFolder))
    , m_sys(std::move(sysFolder))
{
}

std::optional<CPUCounters> ProcMachineLoad::cpuCounters() { return parseProcStat(readSmall(m_proc + "/stat", 8192)); }

std::optional<MemoryReading> ProcMachineLoad::memory() { return parseMeminfo(readSmall(m_proc + "/meminfo")); }

DiskSpace ProcMachineLoad::disk(const QString& folder)
{
    struct statvfs s {};
    if (::statvfs(QFile::encodeName(folder).constData(), &s) != 0 || s.f_frsize == 0)
        return {};
    const auto bytes = [&](unsigned long long blocks) {
        const unsigned long long unit = s.f_frsize;
        return blocks > std::uint64_t(INT64_MAX) / unit ? INT64_MAX : std::int64_t(blocks * unit);
    };
    return {bytes(s.f_bavail), bytes(s.f_blocks)};
}

std::optional<NetworkBytes> ProcMachineLoad::networkBytes() { return networkBytesIn(m_sys + "/class/net"); }

double ProcMachineLoad::uptime() { return parseUptime(readSmall(m_proc + "/uptime")).value_or(0); }

std::vector<std::optional<double>> ProcMachineLoad::graphicsBusy() { return graphicsBusyIn(m_sys + "/class/drm"); }

} // namespace tarvio
