#pragma once

#include "platform/inputaudio.h"
#include "platform/permissions.h"

class QString;

#include <xcb/xcb.h>

namespace tarvio {

// Accessibility stands for XTEST on the given connection (Qt's) plus an
// answer from the session's accessibility bus.
class X11Permissions final : public Permissions {
public:
    // Without `inputs` the microphone reads as not allowed.
    explicit X11Permissions(xcb_connection_t* connection, InputAudio* inputs = nullptr)
        : m_c(connection), m_inputs(inputs)
    {
    }
    void readAccessibilityTrusted(std::function<void(bool)> done) override;
    void readDeviceAuthorized(Device device, std::function<void(bool)> done) override;

    // Whether one of the video nodes in `folder` opens for reading.
    static bool anyVideoNodeOpens(const QString& folder);

private:
    xcb_connection_t* m_c;
    InputAudio* m_inputs;
};

} // namespace tarvio
