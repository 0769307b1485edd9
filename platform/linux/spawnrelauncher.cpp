#include "platform/linux/spawnrelauncher.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <unistd.h>

extern char** environ;

namespace tarvio {

namespace {
constexpr const char* waitVariable = "TARVIO_RELAUNCH_WAIT_PID";
}

SpawnRelauncher::SpawnRelauncher(std::string executable)
    : m_executable(std::move(executable))
{
}

bool SpawnRelauncher::relaunch(const std::vector<std::string>& arguments)
{
    std::vector<std::string> env;
    const std::string prefix = std::string(waitVariable) + "=";
    for (char** e = environ; e && *e; ++e) {
        if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0)
            env.emplace_back(*e);
    }
    env.push_back(prefix + std::to_string(::getpid()));

    std::vector<char*> argv;
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    if (argv.empty())
        argv.push_back(const_cast<char*>(m_executable.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_init(&actions);
    // Its own session: the new instance must not die with our terminal or group.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    // Only standard input, output and error go across.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t child = 0;
    const int rc = posix_spawn(&child, m_executable.c_str(), &actions, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        std::fprintf(stderr, "Tarvio recovery launch failed: %s\n", std::strerror(rc));
        return false;
    }
    return true;
}

std::optional<pid_t> takeRelaunchWaitPid()
{
    const char* value = std::getenv(waitVariable);
    if (!value)
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(value, &end, 10);
    const bool valid = errno == 0 && end && *end == '\0' && end != value && pid > 1 && pid != ::getpid();
    ::unsetenv(waitVariable);
    if (!valid)
        return std::nullopt;
    return static_cast<pid_t>(pid);
}

bool processEnded(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    if (!stat)
        return true;
    std::string line;
    std::getline(stat, line);
    // "pid (comm) S ...": the state follows the last ')'; comm may hold spaces.
    const auto close = line.rfind(')');
    if (close == std::string::npos || close + 2 >= line.size())
        return true;
    const char state = line[close + 2];
    return state == 'Z' || state == 'X';
}

void whenProcessEnded(Clock& clock, pid_t pid, double limit, std::function<void()> ready)
{
    if (processEnded(pid) || limit <= 0) {
        ready();
        return;
    }
    auto remaining = std::make_shared<double>(limit);
    auto id = std::make_shared<Clock::TimerId>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(ready));
    *id = clock.every(0.1, [&clock, pid, remaining, id, done] {
        *remaining -= 0.1;
        if (!processEnded(pid) && *remaining > 0)
            return;
        clock.cancel(*id);
        auto fn = std::move(*done);
        if (fn)
            fn();
    });
}

} // namespace tarvio
