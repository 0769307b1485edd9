#pragma once

#include <cstring>

namespace tarvio::test {

// CTest lists each test program's cases once per build. A listing runs no
// case, so it starts no Qt application (nor opens the display one would).
inline bool onlyListing(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            return true;
    }
    return false;
}

} // namespace tarvio::test
