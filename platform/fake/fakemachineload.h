#pragma once

// Load readings a test sets; it counts the disk and network reads.
#include "platform/machineload.h"
#include "platform/processlist.h"

namespace tarvio {

class FakeMachineLoad final : public MachineLoad {
public:
    std::optional<CPUCounters> counters;
    std::optional<MemoryReading> memoryReading;
    DiskSpace space;
    std::optional<NetworkBytes> network;
    double now = 0;
    std::vector<std::optional<double>> graphics;
    int diskReads = 0;
    QString lastDiskFolder;

    std::optional<CPUCounters> cpuCounters() override { return counters; }
    std::optional<MemoryReading> memory() override { return memoryReading; }
    DiskSpace disk(const QString& folder) override
    {
        ++diskReads;
        lastDiskFolder = folder;
        return space;
    }
    std::optional<NetworkBytes> networkBytes() override { return network; }
    double uptime() override { return now; }
    std::vector<std::optional<double>> graphicsBusy() override { return graphics; }
};

class FakeProcessList final : public ProcessList {
public:
    std::optional<QByteArray> output;
    int runs = 0;
    std::optional<QByteArray> topProcesses() override
    {
        ++runs;
        return output;
    }
};

} // namespace tarvio
