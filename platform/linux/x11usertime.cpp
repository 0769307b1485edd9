#include "platform/linux/x11usertime.h"

#include <atomic>

namespace tarvio {

namespace {

std::atomic<std::uint32_t> latest{0};

} // namespace

void noteX11UserTime(std::uint32_t time)
{
    // Server time wraps after 49 days: newer means less than half the range ahead.
    std::uint32_t seen = latest.load(std::memory_order_relaxed);
    while ((seen == 0 || static_cast<std::int32_t>(time - seen) > 0)
           && !latest.compare_exchange_weak(seen, time, std::memory_order_relaxed)) {
    }
}

std::uint32_t lastX11UserTime() { return latest.load(std::memory_order_relaxed); }

} // namespace tarvio
