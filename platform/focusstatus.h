#pragma once

#include <functional>

namespace tarvio {

// Whether a do-not-disturb mode holds notifications back.
class FocusStatus {
public:
    virtual ~FocusStatus() = default;
    // false where nothing answers.
    virtual void read(std::function<void(bool focused)> done) = 0;
};

} // namespace tarvio
