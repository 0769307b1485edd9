#pragma once

#include "features/ai/usage/codexusage.h"

#include <atomic>
#include <string>
#include <variant>
#include <vector>

namespace tarvio {

struct CodexUsageError {
    enum class Kind { missingCLI, unavailable, timeout, cancelled, system };
    Kind kind = Kind::unavailable;
    std::string message; // system: the system's wording

    // The English text the card shows (translated).
    std::string description() const;
    bool operator==(const CodexUsageError&) const = default;
};

// Asks the Codex tool, run as a short-lived child in its app-server mode,
// for the account's limits and token activity over JSON lines. Blocks the
// calling thread (never the main one) for a little over `deadline` at most;
// the child is always ended and reaped before it returns.
class CodexUsageReader {
public:
    struct Options {
        std::vector<std::string> candidates = standardCandidates();
        double deadline = 20;     // seconds on the monotonic clock
        double shutdownWait = 0.5; // between TERM and KILL
        std::string version = "0.4.5";
        std::string temporaryFolder; // empty: $TMPDIR or /tmp
        const std::atomic<bool>* cancelled = nullptr;
    };

    static std::vector<std::string> standardCandidates();
    // The first candidate that is an executable regular file owned by the
    // user or root and writable by no one else.
    static std::optional<std::string> executable(const std::vector<std::string>& candidates);

    static std::variant<CodexAccountUsage, CodexUsageError> read(const Options& options);
};

} // namespace tarvio
