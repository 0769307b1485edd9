#pragma once

#include <cstdint>
#include <functional>

namespace tarvio {

// System-wide key combinations. Keys are macOS virtual key codes with
// Carbon modifier masks (Command 256, Shift 512, Option 2048, Control 4096):
// the stored form of every binding.
class HotKeys {
public:
    enum class Result { registered, taken, unknownKey, unavailable };
    virtual ~HotKeys() = default;
    // `id` names the hot key in the pressed callback; re-registering an id
    // replaces it.
    virtual Result registerHotKey(std::uint32_t id, std::uint32_t keyCode, std::uint32_t modifiers) = 0;
    virtual void unregisterHotKey(std::uint32_t id) = 0;
    // Called on the main thread, after the key event has been handled.
    virtual void setOnPressed(std::function<void(std::uint32_t id)> fn) = 0;
};

} // namespace tarvio
