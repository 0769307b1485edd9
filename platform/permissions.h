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
    // Asks the user for the accessibility grant. Linux desktops have no such
    // request (the grant follows from the session), so it does nothing.
    virtual void promptAccessibility() {}

    // Linux asks nothing for these: camera = a video capture node opens,
    // microphone = the sound server has an input, Bluetooth = BlueZ has an
    // adapter. Answered once, on the main thread.
    enum class Device { camera, microphone, bluetooth };
    virtual void readDeviceAuthorized(Device device, std::function<void(bool)> done) = 0;
};

} // namespace tarvio
