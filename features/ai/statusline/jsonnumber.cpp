#include "features/ai/statusline/jsonnumber.h"

#include "platform/base/saturating.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tarvio {

std::optional<std::int64_t> nonnegativeWhole(const nlohmann::json* value)
{
    if (!value || !value->is_number())
        return std::nullopt;
    // The range test is made on the floating-point value, so 2^63 - 1
    // written as an integer is refused like 2^63 itself.
    const double number = value->get<double>();
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(number) || number < 0 || number >= limit || std::trunc(number) != number)
        return std::nullopt;
    if (value->is_number_unsigned())
        return static_cast<std::int64_t>(value->get<std::uint64_t>());
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    return saturatingInt<std::int64_t>(number);
}

} // namespace tarvio
