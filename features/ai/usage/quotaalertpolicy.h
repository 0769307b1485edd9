#pragma once

#include "features/ai/statusline/aiquotawindow.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvio {

// Which account-limit window deserves a warning now: each stage (80, 95,
// 100 %) at most once per cycle of each window.
struct AIQuotaAlertPolicy {
    struct Mark {
        std::int64_t stage = 0;
        QuotaInstant expires;
        bool operator==(const Mark&) const = default;
    };

    static constexpr double maximumAhead = 30;   // seconds an observation may lie after now
    static constexpr double maximumBehind = 300; // ... and before now
    static constexpr std::size_t maximumMarks = 64;

    std::map<std::string, Mark> marks; // by cycle key

    // 0 below 80 %.
    static int stage(double usedPercent);

    std::optional<AIQuotaWindow> next(const std::vector<AIQuotaWindow>& windows, QuotaInstant observedAt,
                                      QuotaInstant now);
};

} // namespace tarvio
