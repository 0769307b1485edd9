#include "features/ai/usage/quotaalertpolicy.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

int AIQuotaAlertPolicy::stage(double p)
{
    if (p >= 100)
        return 3;
    if (p >= 95)
        return 2;
    if (p >= 80)
        return 1;
    return 0;
}

std::optional<AIQuotaWindow> AIQuotaAlertPolicy::next(const std::vector<AIQuotaWindow>& windows,
                                                      QuotaInstant observedAt, QuotaInstant now)
{
    std::erase_if(marks, [now](const auto& entry) { return entry.second.expires <= now; });

    const double offset = secondsSince1970(observedAt) - secondsSince1970(now);
    if (!(offset <= maximumAhead && offset >= -maximumBehind))
        return std::nullopt;

    struct Candidate {
        const AIQuotaWindow* window;
        std::string id;
        std::string cycle;
    };
    std::vector<Candidate> candidates;
    for (const auto& w : windows) {
        if (!std::isfinite(w.usedPercent) || w.usedPercent < 0 || w.usedPercent > 100)
            continue;
        if (!(w.resetsAt > now) || w.minutes < 1)
            continue;
        const int s = stage(w.usedPercent);
        if (s == 0)
            continue;
        // A reset time without a whole 64-bit second count has no cycle.
        auto cycle = w.cycle();
        if (!cycle)
            continue;
        const auto mark = marks.find(*cycle);
        if (mark != marks.end() && mark->second.stage >= s)
            continue;
        candidates.push_back({&w, w.id(), std::move(*cycle)});
    }
    if (candidates.empty())
        return std::nullopt;
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.window->usedPercent != b.window->usedPercent)
            return a.window->usedPercent > b.window->usedPercent;
        return a.id < b.id; // UTF-8 byte order is scalar-value order
    });
    const Candidate& chosen = candidates.front();
    marks[chosen.cycle] = Mark{stage(chosen.window->usedPercent), chosen.window->resetsAt};

    if (marks.size() > maximumMarks) {
        std::vector<std::pair<std::string, Mark>> ordered(marks.begin(), marks.end());
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.second.expires > b.second.expires; });
        ordered.resize(maximumMarks);
        marks = std::map<std::string, Mark>(ordered.begin(), ordered.end());
    }
    return *chosen.window;
}

} // namespace tarvio
