#pragma once

#include "platform/processes.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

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
} // namespace procfs

// /proc, read once per pid: a pid keeps what was read of it for as long as
// it stays in the listing (a number is reused only after its process left).
class ProcProcesses final : public Processes {
public:
    explicit ProcProcesses(QString root = QStringLiteral("/proc"));
    std::vector<RunningProcess> list() override;

private:
    std::optional<RunningProcess> read(qint64 pid) const;
    QString m_root;
    double m_bootTime = 0;
    double m_ticksPerSecond = 100;
    std::map<qint64, RunningProcess> m_known;
};

} // namespace tarvio
