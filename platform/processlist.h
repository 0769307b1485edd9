#pragma once

#include <QByteArray>
#include <optional>

namespace tarvio {

// The processes using the most processor time, as the system's process
// tool prints them: a header line starting "PID" and naming "COMMAND", then
// one row per process of pid, command, processor percent and power figure.
// Blocks until the tool is done; from a background thread.
class ProcessList {
public:
    virtual ~ProcessList() = default;
    // None when the tool could not start, failed or ran out of time.
    virtual std::optional<QByteArray> topProcesses() = 0;
};

} // namespace tarvio
