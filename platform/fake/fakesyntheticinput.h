#pragma once

#include "platform/syntheticinput.h"

#include <functional>

namespace tarvio {

// Counts pastes; `onPaste` stands for the application that receives them.
class FakeSyntheticInput final : public SyntheticInput {
public:
    bool canPaste() const override { return available; }
    void paste() override
    {
        ++pastes;
        if (onPaste)
            onPaste();
    }
    bool available = true;
    int pastes = 0;
    std::function<void()> onPaste;
};

} // namespace tarvio
