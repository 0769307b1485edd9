#pragma once

#include "platform/mediakeys.h"

namespace tarvio {

// Keys held by another client are refused until `busy` lets them go.
class FakeMediaKeys final : public MediaKeys {
public:
    std::set<int> take(const std::set<int>& codes) override
    {
        ++takeCalls;
        held.clear();
        for (int code : codes)
            if (!busy.contains(code))
                held.insert(code);
        return held;
    }
    void setHandler(std::function<void(int, bool)> handler) override { m_handler = std::move(handler); }

    // A key on the keyboard: reaches the handler only while held.
    bool press(int code, bool pressed = true)
    {
        if (!held.contains(code) || !m_handler)
            return false;
        m_handler(code, pressed);
        return true;
    }

    std::set<int> held;
    std::set<int> busy;
    int takeCalls = 0;

private:
    std::function<void(int, bool)> m_handler;
};

} // namespace tarvio
