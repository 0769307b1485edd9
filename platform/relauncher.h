#pragma once

#include <string>
#include <vector>

namespace tarvio {

// Starts a fresh instance of this program in its own session. The new
// instance learns our pid and waits for us to end before taking global keys.
class Relauncher {
public:
    virtual ~Relauncher() = default;
    // True once the new process runs.
    virtual bool relaunch(const std::vector<std::string>& arguments) = 0;
};

} // namespace tarvio
