#pragma once

#include "platform/clock.h"
#include "platform/relauncher.h"

#include <functional>
#include <optional>
#include <sys/types.h>

namespace tarvio {

// posix_spawn of /proc/self/exe in a new session, with
// TARVIO_RELAUNCH_WAIT_PID naming this process.
class SpawnRelauncher final : public Relauncher {
public:
    explicit SpawnRelauncher(std::string executable = "/proc/self/exe");
    bool relaunch(const std::vector<std::string>& arguments) override;

private:
    std::string m_executable;
};

// The pid a relaunched instance must outlive, taken out of the environment
// so our own children do not inherit it.
std::optional<pid_t> takeRelaunchWaitPid();
// True once `pid` has ended (gone or a zombie).
bool processEnded(pid_t pid);
// Calls `ready` once `pid` has ended, checking every 0.1 s, and at the
// latest after `limit` seconds.
void whenProcessEnded(Clock& clock, pid_t pid, double limit, std::function<void()> ready);

} // namespace tarvio
