#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>

namespace tarvio {

// The tolerant reader of a whole, non-negative JSON number shared by the
// Claude status-line parser and the Codex reply parser: a JSON number (not a
// boolean, not a string), finite, at least 0, below 2^63 and integral.
// Anything else, or no value, gives nothing.
std::optional<std::int64_t> nonnegativeWhole(const nlohmann::json* value);

} // namespace tarvio
