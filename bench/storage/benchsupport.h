#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace tarvio::bench {

// Median of `runs` timings of `body`, in milliseconds.
inline double medianMs(int runs, const std::function<void()>& body)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        body();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline void row(const char* what, double ms, double floorMs)
{
    std::printf("  %-44s %9.2f ms   floor %8.2f ms   x%.2f\n", what, ms, floorMs, floorMs > 0 ? ms / floorMs : 0.0);
}

} // namespace tarvio::bench
