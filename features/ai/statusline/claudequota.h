#pragma once

#include "features/ai/statusline/aiquotawindow.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tarvio {

// The error kinds of the Claude Code reader; describe() gives the English
// text the user sees (through the localizer).
enum class ClaudeQuotaError {
    invalidInput,
    unsupportedStatusLine,
    settingsChanged,
    executableUnavailable,
    // Claude Code's settings file changed between reading it and replacing
    // it; nothing was written.
    settingsChangedDuringUpdate,
    // The rewritten settings file would be larger than it may be read back.
    settingsTooLarge,
    // Claude Code's settings file nests deeper than any reader here accepts.
    settingsTooDeep,
};

std::string_view describe(ClaudeQuotaError error);

// A failure of the reader: one of its own kinds, or a file-system or JSON
// error passed on with its own text.
struct ClaudeQuotaFailure {
    enum class Kind { quota, fileSystem, json };
    Kind kind = Kind::quota;
    ClaudeQuotaError error = ClaudeQuotaError::invalidInput; // for Kind::quota
    int systemError = 0;                                     // errno, for Kind::fileSystem
    std::string description;

    static ClaudeQuotaFailure of(ClaudeQuotaError error);
    static ClaudeQuotaFailure fileSystem(int systemError, std::string description);
    static ClaudeQuotaFailure json(std::string description);

    bool is(ClaudeQuotaError e) const { return kind == Kind::quota && error == e; }
};

// nullopt on success.
using QuotaStatus = std::optional<ClaudeQuotaFailure>;

template <typename T>
class QuotaResult {
public:
    QuotaResult(T value) : m_value(std::move(value)) {}
    QuotaResult(ClaudeQuotaFailure failure) : m_value(std::move(failure)) {}

    bool ok() const { return m_value.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<0>(m_value); }
    T& value() { return std::get<0>(m_value); }
    const T* operator->() const { return &value(); }
    const ClaudeQuotaFailure& failure() const { return std::get<1>(m_value); }

private:
    std::variant<T, ClaudeQuotaFailure> m_value;
};

// What was taken of Claude Code's account limits from one status JSON.
struct ClaudeQuotaSnapshot {
    struct Bucket {
        std::string_view kind;
        std::int64_t minutes;
    };
    // Window kinds in the order windows are kept.
    static constexpr std::array<Bucket, 2> buckets {{{"five_hour", 300}, {"seven_day", 10080}}};
    static constexpr std::size_t maximumInputBytes = 262144;
    static constexpr double maximumResetAheadSeconds = 691200; // 8 days
    static constexpr double freshForSeconds = 300;
    static constexpr double aheadToleranceSeconds = 30;
    static constexpr const char* provider = "Claude";
    static constexpr const char* bucketName = "claude";

    QuotaInstant observedAt;
    std::vector<AIQuotaWindow> windows;

    bool operator==(const ClaudeQuotaSnapshot&) const = default;

    // Fails with invalidInput for input over the limit or a top level that
    // is not an object, with a JSON failure for text that is not JSON.
    // Unusable windows are dropped silently.
    static QuotaResult<ClaudeQuotaSnapshot> parse(std::string_view bytes, QuotaInstant now);

    // The windows that may still be shown at `t`.
    std::vector<AIQuotaWindow> availableWindows(QuotaInstant t) const;
};

// The quota file's form: dates as seconds since 1970.
void to_json(nlohmann::json& j, const ClaudeQuotaSnapshot& snapshot);
void from_json(const nlohmann::json& j, ClaudeQuotaSnapshot& snapshot);

// The three file locations of the Claude Code connection, and what is done
// with them: the quota file, the status-line command and its installation
// in Claude Code's settings file.
struct ClaudeQuotaConnection {
    std::string settingsPath; // Claude Code's settings file
    std::string directory;    // the quota folder
    std::string executable;   // this program; empty when it cannot be resolved

    static constexpr std::size_t maximumSnapshotBytes = 16384;
    static constexpr std::size_t maximumSettingsBytes = 262144;

    // Backup record of what connect() replaced and what it installed.
    struct Backup {
        std::optional<std::string> original; // previous "statusLine" as compact JSON
        std::string installedCommand;
        bool operator==(const Backup&) const = default;
    };

    // The locations under `home`, by plain path joining.
    static ClaudeQuotaConnection forHome(std::string_view home, std::string executable);
    // The current user: $HOME, else the password database; the executable
    // is the resolved /proc/self/exe.
    static ClaudeQuotaConnection standard();

    std::string snapshotPath() const;
    std::string backupPath() const;

    QuotaStatus write(const ClaudeQuotaSnapshot& snapshot) const;
    // Nothing when there is no snapshot file.
    QuotaResult<std::optional<ClaudeQuotaSnapshot>> read() const;

    bool isConnected() const;
    // The backup of connect() is there and decodes.
    bool hasBackup() const;
    QuotaStatus connect() const;
    QuotaStatus disconnect() const;

    std::string ownCommand() const;
    std::string wrappedCommand(std::string_view previousCommand) const;

    // The whole status-line mode over two file descriptors. Every failure is
    // swallowed.
    static void runStatusLine(bool passthrough, const ClaudeQuotaConnection& connection, int inputFd, int outputFd);
};

// `text` in single quotes for a POSIX shell; a single quote inside becomes
// '"'"'.
std::string shellQuoted(std::string_view text);

} // namespace tarvio
