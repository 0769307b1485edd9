#pragma once

#include <xcb/xcb.h>

namespace tarvio {

// Whether a compositing manager owns _NET_WM_CM_S<screen>: only then do
// transparent windows show as transparent.
bool compositorRunning(xcb_connection_t* connection, int screen);

} // namespace tarvio
