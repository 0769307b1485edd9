#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvio {

// One run of a helper tool (the shortcuts tool, brew): started by argument
// vector, never through a shell, watched with poll on the monotonic clock
// and always ended and reaped before the call returns. Blocking: callers
// reach it from a pool thread.
struct ChildCommand {
    std::string executable;
    std::vector<std::string> arguments;
    // Set, added or replaced in the inherited environment.
    std::vector<std::pair<std::string, std::string>> environment;
    double timeout = 0;
    bool captureOutput = true;
    bool captureError = true; // else standard error goes to the null device
    // Caps on what is collected; one byte more ends the run.
    std::optional<std::size_t> outputCap;
    std::optional<std::size_t> errorCap;
    // Between the polite signal and the forced one.
    double grace = 0.5;
};

struct ChildOutcome {
    enum class Kind { exited, unavailable, launchFailed, cancelled, timeout, outputLimit };
    Kind kind = Kind::exited;
    int status = 0;      // the exit status when exited
    int launchError = 0; // errno of a refused start
    std::string output;
    std::string error;
};

// Cancellation is checked once a loop turn (about every 100 ms).
ChildOutcome runChildCommand(const ChildCommand& command, const std::atomic<bool>* cancelled = nullptr);

// Whether `path` names an executable regular file.
bool isExecutableFile(const std::string& path);

// Starts a run on the thread pool and hands its outcome to `done` on the
// main thread; setting the flag cancels the run.
using ChildStarter = std::function<void(ChildCommand, std::shared_ptr<std::atomic<bool>>,
                                        std::function<void(ChildOutcome)>)>;
ChildStarter backgroundChildStarter();

} // namespace tarvio
