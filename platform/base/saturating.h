#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tarvio {

// The one way a double becomes an integer. Truncates toward zero like a
// plain conversion, but never overflows: NaN gives 0, values beyond the
// range (infinities included) give the nearest bound.
template <typename Int = std::int64_t>
constexpr Int saturatingInt(double value) noexcept
{
    static_assert(std::numeric_limits<Int>::is_integer);
    if (std::isnan(value))
        return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    // max() is not exactly representable for 64-bit types; compare against
    // the first double past it.
    constexpr double hiExclusive = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
    if (value <= lo)
        return std::numeric_limits<Int>::min();
    if (value >= hiExclusive)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

// Rounds half away from zero first, then saturates.
template <typename Int = std::int64_t>
constexpr Int saturatingRound(double value) noexcept
{
    return saturatingInt<Int>(std::isfinite(value) ? std::round(value) : value);
}

// A finite value clamped to [lo, hi]; a non-finite one becomes `fallback`.
constexpr double clampFinite(double value, double lo, double hi, double fallback) noexcept
{
    if (!std::isfinite(value))
        return fallback;
    return value < lo ? lo : (value > hi ? hi : value);
}

} // namespace tarvio
