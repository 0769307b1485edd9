#include "platform/screens.h"

namespace tarvio {

std::uint32_t displayIdForOutputName(const QString& name)
{
    std::uint32_t hash = 2166136261u;
    for (const char byte : name.toUtf8()) {
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= 16777619u;
    }
    // 0 means "choose automatically" in the settings, so no screen may have it.
    return hash == 0 ? 1 : hash;
}

} // namespace tarvio
