#pragma once

#include "platform/processes.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace tarvio {

namespace procfs {
// From /proc/<pid>/stat: the start time in clock ticks after boot (field
// 22, counted after the command's closing parenthesis, which may itself
// hold spaces and parentheses).
std::optional<quint64> startTicks(const QByteArray& stat);
// From /proc/<pid>/cgroup: the app id of a flatpak sandbox
// ("app-flatpak-<id>-<n>.scope"), if the process runs in one.
std::optional<QString> flatpakID(const QByteArray& cgroup);
// The base name of the executable's link target; " (deleted)" dropped.
std::optional<QString> executableName(const QByteArray& linkTarget);
// From /proc/loadavg ("0.12 0.08 0.01 2/345 6789"): the number of tasks
// and the last task id handed out.
struct TaskCounter {
    quint64 tasks = 0;
    qint64 lastID = 0;
    bool operator==(const TaskCounter&) const = default;
};
std::optional<TaskCounter> taskCounter(const QByteArray& loadavg);
// From /proc/<id>/status: the process ("Tgid") the task belongs to.
std::optional<qint64> threadGroup(const QByteArray& status);
} // namespace procfs

// This user's processes in /proc whose identity `wanted` accepts (every
// one without it): a sandboxed program (its executable under /app) by its
// flatpak app id, any other by its executable's name.
// Run every second, so a call reads as little as it can. The kernel hands
// out task ids in rising order and /proc/loadavg names the last one: a
// call reads the tasks born before the previous call and no others, and a
// call with none born and none ended reads that one line. The ids
// wrapping, many born at once, or no loadavg (a test folder) fall back to
// the folder's listing. listNow() reads the younger tasks too, and the
// next call reads them again.
class ProcProcesses final : public Processes {
public:
    using Wanted = std::function<bool(const QString& identity)>;
    explicit ProcProcesses(Wanted wanted = {}, QString root = QStringLiteral("/proc"));
    ~ProcProcesses() override;
    ProcProcesses(const ProcProcesses&) = delete;
    ProcProcesses& operator=(const ProcProcesses&) = delete;
    std::vector<RunningProcess> list() override;
    std::vector<RunningProcess> listNow() override;

    // More ids than this to read: the listing is cheaper than asking each
    // (a failed look costs about a fortieth of a listing of /proc).
    static constexpr qint64 probeLimit = 128;

private:
    // Reads the task and keeps, replaces or drops its entry. `task`: it
    // may be a thread rather than a process.
    void read(qint64 pid, bool task);
    // The executable's name; `sandboxed`: it lies under /app.
    std::optional<QString> executable(qint64 pid, bool& sandboxed);
    // A file under the root, read into m_buffer (valid until the next read).
    std::optional<QByteArray> readFile(const char* path, std::size_t max);
    // The pids the folder lists, in ascending order.
    std::vector<qint64> listed() const;
    void drop(qint64 pid);
    // Reads the ids from `from` to `to` (probed, or from the listing when many).
    void readRange(qint64 from, qint64 to);
    std::vector<RunningProcess> step(bool now);

    Wanted m_wanted;
    QString m_root;
    int m_rootFd = -1;
    int m_loadFd = -1;
    double m_bootTime = 0;
    double m_ticksPerSecond = 100;
    std::optional<procfs::TaskCounter> m_counter; // at the last call
    qint64 m_readUpTo = 0;                        // the ids read so far
    std::vector<RunningProcess> m_kept;           // ascending pid
    std::vector<qint64> m_seen;                   // the last listing, without loadavg
    std::vector<char> m_buffer;
};

} // namespace tarvio
