#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace tarvio {

// A point in time as fractional seconds since 1970; a double keeps any
// stored value representable (no overflow of an integer tick count).
using QuotaInstant = std::chrono::time_point<std::chrono::system_clock, std::chrono::duration<double>>;

constexpr QuotaInstant quotaInstant(double secondsSince1970)
{
    return QuotaInstant(std::chrono::duration<double>(secondsSince1970));
}

constexpr double secondsSince1970(QuotaInstant instant)
{
    return instant.time_since_epoch().count();
}

QuotaInstant quotaNow();

// One account-limit window of an AI coding assistant.
struct AIQuotaWindow {
    std::string provider;
    std::string bucket;
    std::string kind;
    double usedPercent = 0;
    std::int64_t minutes = 0;
    QuotaInstant resetsAt;

    // provider:bucket:kind
    std::string id() const;
    // id:<whole reset seconds>; none when the reset time has no whole
    // number of seconds that fits in 64 bits.
    std::optional<std::string> cycle() const;

    bool operator==(const AIQuotaWindow&) const = default;
};

// JSON form with the reset time as seconds since 1970 (the quota file's
// date form). Decoding requires all six members with their JSON types and
// throws nlohmann::json::exception otherwise.
void to_json(nlohmann::json& j, const AIQuotaWindow& window);
void from_json(const nlohmann::json& j, AIQuotaWindow& window);

} // namespace tarvio
