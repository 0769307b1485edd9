#include "features/ai/statusline/aiquotawindow.h"

#include "platform/base/saturating.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tarvio {

QuotaInstant quotaNow()
{
    return std::chrono::time_point_cast<std::chrono::duration<double>>(std::chrono::system_clock::now());
}

std::string AIQuotaWindow::id() const
{
    return provider + ":" + bucket + ":" + kind;
}

std::optional<std::string> AIQuotaWindow::cycle() const
{
    const double whole = std::trunc(secondsSince1970(resetsAt));
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(whole) || whole < -limit || whole >= limit)
        return std::nullopt;
    return id() + ":" + std::to_string(saturatingInt<std::int64_t>(whole));
}

namespace {

const nlohmann::json& member(const nlohmann::json& j, const char* key)
{
    // at() throws out_of_range for a missing member, type_error for a non-object.
    return j.at(key);
}

std::string stringMember(const nlohmann::json& j, const char* key)
{
    const auto& v = member(j, key);
    if (!v.is_string())
        throw nlohmann::json::type_error::create(302, std::string("\"") + key + "\" must be a string", &j);
    return v.get<std::string>();
}

double numberMember(const nlohmann::json& j, const char* key)
{
    const auto& v = member(j, key);
    if (!v.is_number())
        throw nlohmann::json::type_error::create(302, std::string("\"") + key + "\" must be a number", &j);
    return v.get<double>();
}

std::int64_t integerMember(const nlohmann::json& j, const char* key)
{
    const auto& v = member(j, key);
    if (v.is_number_integer() && !v.is_number_unsigned())
        return v.get<std::int64_t>();
    if (v.is_number_unsigned() && v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX))
        return static_cast<std::int64_t>(v.get<std::uint64_t>());
    // A whole number written with a fraction part (300.0) is still whole.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return saturatingInt<std::int64_t>(d);
    }
    throw nlohmann::json::type_error::create(302, std::string("\"") + key + "\" must be a whole number", &j);
}

} // namespace

void to_json(nlohmann::json& j, const AIQuotaWindow& w)
{
    j = nlohmann::json{{"provider", w.provider}, {"bucket", w.bucket}, {"kind", w.kind},
        {"usedPercent", w.usedPercent}, {"minutes", w.minutes}, {"resetsAt", secondsSince1970(w.resetsAt)}};
}

void from_json(const nlohmann::json& j, AIQuotaWindow& w)
{
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "a quota window must be an object", &j);
    AIQuotaWindow out;
    out.provider = stringMember(j, "provider");
    out.bucket = stringMember(j, "bucket");
    out.kind = stringMember(j, "kind");
    out.usedPercent = numberMember(j, "usedPercent");
    out.minutes = integerMember(j, "minutes");
    out.resetsAt = quotaInstant(numberMember(j, "resetsAt"));
    w = std::move(out);
}

} // namespace tarvio
