#pragma once

#include <functional>

namespace tarvio {

// The grants the island asks the user for.
class Permissions {
public:
    virtual ~Permissions() = default;
    // Whether the accessibility grant holds: on Linux, input can be
    // synthesised and the accessibility bus answers. The answer may come
    // later, on the main thread.
    virtual void readAccessibilityTrusted(std::function<void(bool)> done) = 0;
};

} // namespace tarvio
