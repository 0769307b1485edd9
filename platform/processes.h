#pragma once

#include <QString>
#include <vector>

namespace tarvio {

// One running process of this user.
struct RunningProcess {
    qint64 pid = 0;
    QString identity;      // flatpak app id, else the executable's base name
    double startTime = 0;  // seconds since 1970; 0 when unknown
    bool operator==(const RunningProcess&) const = default;
};

// The system's process table.
class Processes {
public:
    virtual ~Processes() = default;
    // The processes now (those the implementation watches for), by
    // ascending pid. Cheap enough to run every second.
    virtual std::vector<RunningProcess> list() = 0;
    // As list(), with the processes started a moment ago among them, for
    // a caller told that a program has just come (it made a window). An
    // implementation that lets its processes age a little before it reads
    // them reads these once more on the next call.
    virtual std::vector<RunningProcess> listNow() { return list(); }
};

} // namespace tarvio
