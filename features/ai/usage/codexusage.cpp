#include "features/ai/usage/codexusage.h"

#include "features/ai/statusline/jsonnumber.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>

namespace tarvio {
namespace {

using nlohmann::json;

constexpr std::int64_t maximumMinutes = 525'600;
constexpr std::int64_t lastResetSecond = 32'503'679'999; // before the year 3000

const json* member(const json& object, const char* key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool allObjects(const json& value)
{
    for (const auto& element : value)
        if (!element.is_object())
            return false;
    return true;
}

std::optional<CodexQuotaWindow> window(const json& limit, const char* kind, const std::string& id,
                                       const std::string& name)
{
    const json* w = member(limit, kind);
    if (!w || !w->is_object())
        return std::nullopt;
    const json* p = member(*w, "usedPercent");
    if (!p || !p->is_number() || !std::isfinite(p->get<double>()))
        return std::nullopt;
    CodexQuotaWindow out{id, name, kind, std::clamp(p->get<double>(), 0.0, 100.0), std::nullopt, std::nullopt};
    if (const auto m = nonnegativeWhole(member(*w, "windowDurationMins")); m && *m >= 1 && *m <= maximumMinutes)
        out.minutes = m;
    if (const auto r = nonnegativeWhole(member(*w, "resetsAt")); r && *r >= 1 && *r <= lastResetSecond)
        out.resetsAt = quotaInstant(double(*r));
    return out;
}

} // namespace

void CodexAccountUsage::readLimits(const json& result)
{
    std::map<std::string, const json*> limits;
    if (const json* byId = member(result, "rateLimitsByLimitId"); byId && byId->is_object() && allObjects(*byId))
        for (const auto& [id, limit] : byId->items())
            limits[id] = &limit;
    if (limits.empty()) {
        if (const json* single = member(result, "rateLimits"); single && single->is_object()) {
            const json* id = member(*single, "limitId");
            limits[id && id->is_string() ? id->get<std::string>() : std::string("codex")] = single;
        }
    }
    std::vector<CodexQuotaWindow> collected;
    for (const auto& [id, limit] : limits) { // std::map: identifiers in ascending order
        const json* limitName = member(*limit, "limitName");
        const std::string name = limitName && limitName->is_string() ? limitName->get<std::string>()
                                 : id == "codex"                       ? std::string("Codex")
                                                                       : id;
        for (const char* kind : {"primary", "secondary"})
            if (auto w = window(*limit, kind, id, name))
                collected.push_back(std::move(*w));
    }
    windows = std::move(collected);
    limitsAvailable = true;
}

void CodexAccountUsage::readActivity(const json& result)
{
    static const json empty = json::object();
    const json* summary = member(result, "summary");
    const json& s = summary && summary->is_object() ? *summary : empty;
    lifetimeTokens = nonnegativeWhole(member(s, "lifetimeTokens"));
    peakDailyTokens = nonnegativeWhole(member(s, "peakDailyTokens"));
    currentStreakDays = nonnegativeWhole(member(s, "currentStreakDays"));
    dailyTokens.clear();
    if (const json* buckets = member(result, "dailyUsageBuckets"); buckets && buckets->is_array() && allObjects(*buckets)) {
        static const std::regex day("^\\d{4}-\\d{2}-\\d{2}$");
        for (const auto& bucket : *buckets) {
            const json* start = member(bucket, "startDate");
            const auto tokens = nonnegativeWhole(member(bucket, "tokens"));
            if (!start || !start->is_string() || !tokens)
                continue;
            const auto& text = start->get_ref<const std::string&>();
            if (std::regex_match(text, day))
                dailyTokens[text] = *tokens;
        }
    }
    activityAvailable = true;
}

std::vector<AIQuotaWindow> quotaWindowsFromCodex(const CodexAccountUsage& usage, QuotaInstant now)
{
    std::vector<AIQuotaWindow> out;
    for (const auto& w : usage.windows) {
        if (!w.minutes || !w.resetsAt || !(*w.resetsAt > now))
            continue;
        out.push_back({"ChatGPT Work / Codex", w.bucket, w.kind, w.usedPercent, *w.minutes, *w.resetsAt});
    }
    return out;
}

} // namespace tarvio
