#include "platform/linux/procprocesses.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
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

// The decimal number at the start of [p, end), all of it digits up to a
// space, tab or newline (or the end).
template <class T>
std::optional<T> number(const char* p, const char* end)
{
    T value{};
    const auto [stop, error] = std::from_chars(p, end, value);
    if (error != std::errc() || stop == p || (stop != end && *stop != ' ' && *stop != '\t' && *stop != '\n'))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<QString> flatpakID(const QByteArray& cgroup)
{
    // Most processes run outside a sandbox: no pattern work for them.
    if (!cgroup.contains("app-flatpak-"))
        return std::nullopt;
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

std::optional<TaskCounter> taskCounter(const QByteArray& loadavg)
{
    // Five fields split by single spaces: three averages, running/total, last id.
    const char* p = loadavg.constData();
    const char* const end = p + loadavg.size();
    const char* field[5] = {};
    for (int i = 0; i < 5; ++i) {
        if (p >= end || *p == ' ')
            return std::nullopt;
        field[i] = p;
        p = std::find(p, end, i < 4 ? ' ' : '\n');
        if (i < 4) {
            if (p == end)
                return std::nullopt;
            ++p;
        }
    }
    const char* slash = std::find(field[3], field[4], '/');
    if (slash == field[4])
        return std::nullopt;
    const auto tasks = number<quint64>(slash + 1, field[4] - 1);
    const auto last = number<qint64>(field[4], p);
    if (!tasks || !last || *last < 0)
        return std::nullopt;
    return TaskCounter{*tasks, *last};
}

std::optional<qint64> threadGroup(const QByteArray& status)
{
    const qsizetype at = status.startsWith("Tgid:") ? 0 : status.indexOf("\nTgid:");
    if (at < 0)
        return std::nullopt;
    const char* p = status.constData() + at + (at == 0 ? 5 : 6);
    const char* const end = status.constData() + status.size();
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    const auto id = number<qint64>(p, end);
    return id && *id > 0 ? id : std::nullopt;
}

} // namespace procfs

namespace {

constexpr std::size_t maxFile = 65536;

bool isPidName(const char* name, qint64& pid)
{
    if (name[0] < '1' || name[0] > '9')
        return false;
    char* end = nullptr;
    const long long n = std::strtoll(name, &end, 10);
    if (*end != '\0' || n <= 0)
        return false;
    pid = n;
    return true;
}

} // namespace

ProcProcesses::ProcProcesses(Wanted wanted, QString root)
    : m_wanted(std::move(wanted)), m_root(std::move(root)), m_buffer(maxFile)
{
    m_rootFd = ::open(QFile::encodeName(m_root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_rootFd >= 0)
        m_loadFd = ::openat(m_rootFd, "loadavg", O_RDONLY | O_CLOEXEC);
    const long hz = ::sysconf(_SC_CLK_TCK);
    if (hz > 0)
        m_ticksPerSecond = double(hz);
    QFile stat(m_root + QStringLiteral("/stat"));
    if (stat.open(QIODevice::ReadOnly))
        for (const QByteArray& line : stat.readAll().split('\n'))
            if (line.startsWith("btime "))
                m_bootTime = line.mid(6).trimmed().toDouble();
}

ProcProcesses::~ProcProcesses()
{
    if (m_loadFd >= 0)
        ::close(m_loadFd);
    if (m_rootFd >= 0)
        ::close(m_rootFd);
}

std::optional<QByteArray> ProcProcesses::readFile(const char* path, std::size_t max)
{
    const int fd = ::openat(m_rootFd, path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::size_t total = 0;
    max = std::min(max, m_buffer.size());
    while (total < max) {
        const ssize_t n = ::read(fd, m_buffer.data() + total, max - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += std::size_t(n);
    }
    ::close(fd);
    return QByteArray::fromRawData(m_buffer.data(), qsizetype(total));
}

std::optional<QString> ProcProcesses::executable(qint64 pid, bool& sandboxed)
{
    char path[40];
    std::snprintf(path, sizeof path, "%lld/exe", static_cast<long long>(pid));
    char target[4097];
    const ssize_t n = ::readlinkat(m_rootFd, path, target, sizeof target);
    if (n <= 0 || std::size_t(n) >= sizeof target)
        return std::nullopt;
    sandboxed = n > 5 && std::memcmp(target, "/app/", 5) == 0;
    return procfs::executableName(QByteArray::fromRawData(target, qsizetype(n)));
}

void ProcProcesses::drop(qint64 pid)
{
    const auto it = std::lower_bound(m_kept.begin(), m_kept.end(), pid,
                                     [](const RunningProcess& p, qint64 id) { return p.pid < id; });
    if (it != m_kept.end() && it->pid == pid)
        m_kept.erase(it);
}

void ProcProcesses::read(qint64 pid, bool task)
{
    // The link first: the cheapest read, and it fails for an id with no
    // task, a kernel thread and another user's process alike.
    bool sandboxed = false;
    std::optional<QString> identity = executable(pid, sandboxed);
    if (!identity) {
        drop(pid);
        return;
    }
    char path[40];
    if (sandboxed) {
        // A sandboxed program's own files are under /app (as seen inside
        // its sandbox), and the sandbox's app id names it. Only for those
        // is the cgroup read, which costs three times the link.
        std::snprintf(path, sizeof path, "%lld/cgroup", static_cast<long long>(pid));
        if (const auto cgroup = readFile(path, maxFile))
            if (auto id = procfs::flatpakID(*cgroup))
                identity = std::move(id);
    }
    if (m_wanted && !m_wanted(*identity)) {
        drop(pid);
        return;
    }
    if (task) {
        // An id asked for may be a thread; its process was read on its own.
        std::snprintf(path, sizeof path, "%lld/status", static_cast<long long>(pid));
        const auto status = readFile(path, 4096);
        if (!status || procfs::threadGroup(*status) != pid) {
            drop(pid);
            return;
        }
    }
    RunningProcess p{pid, *identity, 0};
    std::snprintf(path, sizeof path, "%lld/stat", static_cast<long long>(pid));
    if (const auto stat = readFile(path, 4096))
        if (const auto ticks = procfs::startTicks(*stat); ticks && m_bootTime > 0)
            p.startTime = m_bootTime + double(*ticks) / m_ticksPerSecond;
    const auto it = std::lower_bound(m_kept.begin(), m_kept.end(), pid,
                                     [](const RunningProcess& k, qint64 id) { return k.pid < id; });
    if (it != m_kept.end() && it->pid == pid)
        *it = std::move(p);
    else
        m_kept.insert(it, std::move(p));
}

std::vector<qint64> ProcProcesses::listed() const
{
    std::vector<qint64> pids;
    const int fd = m_rootFd < 0 ? -1 : ::openat(m_rootFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return pids;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return pids;
    }
    // The names alone: no file information is asked of each entry.
    while (const dirent* entry = ::readdir(dir)) {
        qint64 pid = 0;
        if ((entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN) && isPidName(entry->d_name, pid))
            pids.push_back(pid);
    }
    ::closedir(dir);
    std::sort(pids.begin(), pids.end()); // already so in /proc
    return pids;
}

void ProcProcesses::readRange(qint64 from, qint64 to)
{
    if (to < from)
        return;
    if (to - from + 1 > probeLimit) {
        for (const qint64 pid : listed())
            if (pid >= from && pid <= to)
                read(pid, false);
    } else {
        for (qint64 id = from; id <= to; ++id)
            read(id, true);
    }
}

std::vector<RunningProcess> ProcProcesses::list() { return step(false); }

std::vector<RunningProcess> ProcProcesses::listNow() { return step(true); }

std::vector<RunningProcess> ProcProcesses::step(bool now)
{
    if (m_rootFd < 0)
        return {};
    std::optional<procfs::TaskCounter> counter;
    if (m_loadFd >= 0)
        if (const ssize_t n = ::pread(m_loadFd, m_buffer.data(), 256, 0); n > 0)
            counter = procfs::taskCounter(QByteArray::fromRawData(m_buffer.data(), qsizetype(n)));
    if (!counter) {
        // Without the counter, every call lists the folder and reads the pids it did not list before.
        std::vector<qint64> pids = listed();
        std::erase_if(m_kept, [&](const RunningProcess& p) { return !std::binary_search(pids.begin(), pids.end(), p.pid); });
        for (const qint64 pid : pids)
            if (!std::binary_search(m_seen.begin(), m_seen.end(), pid))
                read(pid, false);
        m_seen = std::move(pids);
        return m_kept;
    }
    if (!m_counter || counter->lastID < m_counter->lastID) {
        // The first call, or the ids wrapped: everything is read now.
        m_kept.clear();
        for (const qint64 pid : listed())
            read(pid, false);
        m_readUpTo = counter->lastID;
    } else {
        if (*counter != *m_counter) {
            // Tasks were born or ended.
            char path[24];
            std::erase_if(m_kept, [&](const RunningProcess& p) {
                std::snprintf(path, sizeof path, "%lld", static_cast<long long>(p.pid));
                return ::faccessat(m_rootFd, path, F_OK, 0) != 0 && errno == ENOENT;
            });
        }
        // The tasks born before the last call, so a second old or more: a
        // launcher has become its program by now, and most short-lived
        // tasks are gone again, which costs one failed look.
        const qint64 to = m_counter->lastID;
        readRange(m_readUpTo + 1, to);
        m_readUpTo = std::max(m_readUpTo, to);
        // Asked for now: the younger ones too, and again on the next call,
        // which then finds a launcher that has become its program.
        if (now)
            readRange(to + 1, counter->lastID);
    }
    m_counter = counter;
    return m_kept;
}

} // namespace tarvio
