#include "platform/linux/procprocesses.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cstdlib>
#include <dirent.h>
#include <unistd.h>

namespace tarvio {

namespace procfs {

std::optional<quint64> startTicks(const QByteArray& stat)
{
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    // After the command: state (field 3) ... starttime (field 22).
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    bool ok = false;
    const quint64 ticks = fields[19].toULongLong(&ok);
    return ok ? std::optional<quint64>(ticks) : std::nullopt;
}

namespace {

std::optional<QString> utf8(const QByteArray& bytes)
{
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = d(bytes);
    if (d.hasError() || s.isEmpty())
        return std::nullopt;
    return s;
}

} // namespace

std::optional<QString> flatpakID(const QByteArray& cgroup)
{
    // Reverse-DNS ids: letters, digits, '_', '-' and dots.
    static const QRegularExpression scope(QStringLiteral("app-flatpak-([A-Za-z0-9_.-]+)-[0-9]+\\.scope"));
    for (const QByteArray& line : cgroup.split('\n')) {
        if (line.size() > 4096)
            continue;
        const auto text = utf8(line);
        if (!text)
            continue;
        const QRegularExpressionMatch m = scope.match(*text);
        if (m.hasMatch() && m.captured(1).contains(QLatin1Char('.')))
            return m.captured(1);
    }
    return std::nullopt;
}

std::optional<QString> executableName(const QByteArray& linkTarget)
{
    QByteArray target = linkTarget;
    if (target.endsWith(" (deleted)"))
        target.chop(10);
    if (target.size() > 4096 || target.contains('\0'))
        return std::nullopt;
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray base = target.mid(slash + 1);
    if (base.isEmpty() || base == "." || base == "..")
        return std::nullopt;
    return utf8(base);
}

} // namespace procfs

ProcProcesses::ProcProcesses(QString root) : m_root(std::move(root))
{
    const long hz = ::sysconf(_SC_CLK_TCK);
    if (hz > 0)
        m_ticksPerSecond = double(hz);
    QFile stat(m_root + QStringLiteral("/stat"));
    if (stat.open(QIODevice::ReadOnly))
        for (const QByteArray& line : stat.readAll().split('\n'))
            if (line.startsWith("btime "))
                m_bootTime = line.mid(6).trimmed().toDouble();
}

std::optional<RunningProcess> ProcProcesses::read(qint64 pid) const
{
    const QString base = m_root + QLatin1Char('/') + QString::number(pid);
    QFile stat(base + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    RunningProcess p;
    p.pid = pid;
    if (const auto ticks = procfs::startTicks(stat.read(4096)); ticks && m_bootTime > 0)
        p.startTime = m_bootTime + double(*ticks) / m_ticksPerSecond;
    QFile cgroup(base + QStringLiteral("/cgroup"));
    if (cgroup.open(QIODevice::ReadOnly))
        if (const auto id = procfs::flatpakID(cgroup.read(65536)))
            p.identity = *id;
    if (p.identity.isEmpty()) {
        const QString target = QFile::symLinkTarget(base + QStringLiteral("/exe"));
        if (const auto name = procfs::executableName(target.toUtf8()))
            p.identity = *name;
    }
    if (p.identity.isEmpty())
        return std::nullopt; // kernel threads and others' processes
    return p;
}

std::vector<RunningProcess> ProcProcesses::list()
{
    // The pids straight from the folder's entries: run every second, so
    // no file information is asked of each entry.
    std::vector<qint64> pids;
    if (DIR* dir = ::opendir(QFile::encodeName(m_root).constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN)
                continue;
            char* end = nullptr;
            const long long pid = std::strtoll(entry->d_name, &end, 10);
            if (entry->d_name[0] >= '0' && entry->d_name[0] <= '9' && *end == '\0' && pid > 0)
                pids.push_back(pid);
        }
        ::closedir(dir);
    }
    std::map<qint64, RunningProcess> now;
    std::vector<RunningProcess> out;
    for (const qint64 pid : pids) {
        std::optional<RunningProcess> p;
        if (const auto it = m_known.find(pid); it != m_known.end())
            p = it->second;
        else
            p = read(pid);
        if (!p) {
            // Unreadable ones are remembered as nothing, so they cost one read.
            now[pid] = RunningProcess{pid, {}, 0};
            continue;
        }
        now[pid] = *p;
    }
    m_known = std::move(now);
    for (const auto& [pid, p] : m_known)
        if (!p.identity.isEmpty())
            out.push_back(p);
    return out;
}

} // namespace tarvio
