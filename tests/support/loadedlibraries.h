#pragma once

#include <fstream>
#include <string>

namespace tarvio::test {

// Whether a shared object whose file name starts with `prefix`
// ("libarchive.so") is mapped into `pid` ("self": this process).
inline bool libraryLoaded(const std::string& prefix, const std::string& pid = "self")
{
    std::ifstream maps("/proc/" + pid + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.rfind('/');
        if (slash != std::string::npos && line.compare(slash + 1, prefix.size(), prefix) == 0)
            return true;
    }
    return false;
}

} // namespace tarvio::test
