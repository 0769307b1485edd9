#pragma once

#include "platform/machineload.h"

#include <QByteArray>
#include <QString>

namespace tarvio {

// The load counters under /proc and /sys, with statvfs for the disk.
class ProcMachineLoad final : public MachineLoad {
public:
    explicit ProcMachineLoad(QString procFolder = QStringLiteral("/proc"), QString sysFolder = QStringLiteral("/sys"));

    std::optional<CPUCounters> cpuCounters() override;
    std::optional<MemoryReading> memory() override;
    DiskSpace disk(const QString& folder) override;
    std::optional<NetworkBytes> networkBytes() override;
    double uptime() override;
    std::vector<std::optional<double>> graphicsBusy() override;

private:
    QString m_proc, m_sys;
};

// /proc/stat's summary line: interrupts count as system time and waiting for
// input as idle time; each sum is cut to 32 bits like the counters it stands for.
std::optional<CPUCounters> parseProcStat(const QByteArray& text);
// /proc/meminfo: in use = MemTotal - MemAvailable.
std::optional<MemoryReading> parseMeminfo(const QByteArray& text);
// /proc/uptime's first figure.
std::optional<double> parseUptime(const QByteArray& text);
// /sys/class/net: interfaces whose flags say up and not loopback.
std::optional<NetworkBytes> networkBytesIn(const QString& netFolder);
// /sys/class/drm: each card's gpu_busy_percent.
std::vector<std::optional<double>> graphicsBusyIn(const QString& drmFolder);

} // namespace tarvio
