#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvio {

// Processor ticks summed over all processors, each a 32-bit counter that may
// wrap.
struct CPUCounters {
    std::uint32_t user = 0, system = 0, idle = 0, nice = 0;
    bool operator==(const CPUCounters&) const = default;
};

struct MemoryReading {
    std::uint64_t used = 0;  // bytes
    std::uint64_t total = 0; // bytes of physical memory
    bool operator==(const MemoryReading&) const = default;
};

struct DiskSpace {
    std::optional<std::int64_t> free;  // bytes available to the user
    std::optional<std::int64_t> total;
    bool operator==(const DiskSpace&) const = default;
};

struct NetworkBytes {
    std::uint64_t received = 0, sent = 0;
    bool operator==(const NetworkBytes&) const = default;
};

// The machine's load counters. Called from one background thread at a time,
// never the main thread; each reading may fail on its own.
class MachineLoad {
public:
    virtual ~MachineLoad() = default;
    virtual std::optional<CPUCounters> cpuCounters() = 0;
    virtual std::optional<MemoryReading> memory() = 0;
    virtual DiskSpace disk(const QString& folder) = 0;
    // Summed over the interfaces that are up, loopback left out; none when
    // there is no interface to read.
    virtual std::optional<NetworkBytes> networkBytes() = 0;
    // Seconds since boot, for rates.
    virtual double uptime() = 0;
    // Each graphics device's busy percent; none for a device whose figure is
    // not a number.
    virtual std::vector<std::optional<double>> graphicsBusy() = 0;
};

} // namespace tarvio
