#pragma once

#include "platform/loginitem.h"

namespace tarvio {

// A login item in memory. `failure` makes every change fail with that
// message and leaves the state as it was.
class FakeLoginItem final : public LoginItem {
public:
    bool isEnabled() const override { return enabled; }
    std::optional<QString> setEnabled(bool on) override
    {
        ++calls;
        if (failure)
            return failure;
        enabled = on;
        return std::nullopt;
    }

    bool enabled = false;
    std::optional<QString> failure;
    int calls = 0;
};

} // namespace tarvio
