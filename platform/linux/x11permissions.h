#pragma once

#include "platform/permissions.h"

#include <xcb/xcb.h>

namespace tarvio {

// Accessibility stands for XTEST on the given connection (Qt's) plus an
// answer from the session's accessibility bus.
class X11Permissions final : public Permissions {
public:
    explicit X11Permissions(xcb_connection_t* connection) : m_c(connection) {}
    void readAccessibilityTrusted(std::function<void(bool)> done) override;

private:
    xcb_connection_t* m_c;
};

} // namespace tarvio
