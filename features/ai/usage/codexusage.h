#pragma once

#include "features/ai/statusline/aiquotawindow.h"

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tarvio {

// One account-limit window as the Codex tool reports it.
struct CodexQuotaWindow {
    std::string bucket;
    std::string name;
    std::string kind; // "primary" or "secondary"
    double usedPercent = 0; // 0 ... 100
    std::optional<std::int64_t> minutes;
    std::optional<QuotaInstant> resetsAt;

    std::string id() const { return bucket + ":" + kind; }
    bool operator==(const CodexQuotaWindow&) const = default;
};

// What one exchange with the Codex tool learned.
struct CodexAccountUsage {
    std::vector<CodexQuotaWindow> windows;
    std::optional<std::int64_t> lifetimeTokens;
    std::optional<std::int64_t> peakDailyTokens;
    std::optional<std::int64_t> currentStreakDays;
    std::map<std::string, std::int64_t> dailyTokens;
    bool limitsAvailable = false;
    bool activityAvailable = false;

    bool operator==(const CodexAccountUsage&) const = default;

    // Forgiving: a member of the wrong type or out of range counts as absent.
    void readLimits(const nlohmann::json& result);
    void readActivity(const nlohmann::json& result);
};

// The windows that carry a length and have not reset by `now`, as the
// warnings and cards take them.
std::vector<AIQuotaWindow> quotaWindowsFromCodex(const CodexAccountUsage& usage, QuotaInstant now);

} // namespace tarvio
