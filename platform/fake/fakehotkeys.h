#pragma once

#include "platform/hotkeys.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace tarvio {

// Holds the registered combinations; combinations in `taken` belong to
// "another application".
class FakeHotKeys final : public HotKeys {
public:
    struct Key {
        std::uint32_t keyCode;
        std::uint32_t modifiers;
        auto operator<=>(const Key&) const = default;
    };
    std::set<Key> taken;
    std::map<std::uint32_t, Key> registered;
    std::vector<std::uint32_t> registrationOrder;
    int unregisterCalls = 0;

    Result registerHotKey(std::uint32_t id, std::uint32_t keyCode, std::uint32_t modifiers) override;
    void unregisterHotKey(std::uint32_t id) override;
    void setOnPressed(std::function<void(std::uint32_t)> fn) override { m_onPressed = std::move(fn); }
    // Simulates the user pressing a combination: true when one of ours fired.
    bool press(std::uint32_t keyCode, std::uint32_t modifiers);

private:
    std::function<void(std::uint32_t)> m_onPressed;
};

} // namespace tarvio
