#pragma once

#include "platform/keyboardgrab.h"

namespace tarvio {

// A keyboard a test presses keys on; `refuse` makes every grab fail.
class FakeKeyboardGrab final : public KeyboardGrab {
public:
    bool grab(std::function<void(bool)> onKeyPress) override
    {
        ++grabs;
        if (refuse)
            return false;
        m_onKey = std::move(onKeyPress);
        held = true;
        return true;
    }
    void release() override
    {
        held = false;
        m_onKey = {};
    }
    // False when nothing holds the keyboard: the key went to other programs.
    bool press(bool escape)
    {
        if (!held)
            return false;
        if (auto onKey = m_onKey)
            onKey(escape);
        return true;
    }

    bool refuse = false;
    bool held = false;
    int grabs = 0;

private:
    std::function<void(bool)> m_onKey;
};

} // namespace tarvio
