#include "platform/fake/fakehotkeys.h"

namespace tarvio {

HotKeys::Result FakeHotKeys::registerHotKey(std::uint32_t id, std::uint32_t keyCode, std::uint32_t modifiers)
{
    registered.erase(id);
    if (taken.count({keyCode, modifiers}))
        return Result::taken;
    registered[id] = {keyCode, modifiers};
    registrationOrder.push_back(id);
    return Result::registered;
}

void FakeHotKeys::unregisterHotKey(std::uint32_t id)
{
    if (registered.erase(id))
        ++unregisterCalls;
}

bool FakeHotKeys::press(std::uint32_t keyCode, std::uint32_t modifiers)
{
    for (const auto& [id, key] : registered) {
        if (key.keyCode == keyCode && key.modifiers == modifiers) {
            if (m_onPressed)
                m_onPressed(id);
            return true;
        }
    }
    return false;
}

} // namespace tarvio
