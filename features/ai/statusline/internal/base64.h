#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvio::base64 {

std::string encode(std::string_view bytes);
// Strict: the standard alphabet with padding, length a multiple of 4.
std::optional<std::string> decode(std::string_view text);

} // namespace tarvio::base64
