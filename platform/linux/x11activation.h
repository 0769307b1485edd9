#pragma once

#include <cstdint>
#include <xcb/xcb.h>

namespace tarvio::x11activation {

// Blocking round trips on the caller's connection; for single user actions.
// The window the window manager reports active, 0 for none.
xcb_window_t activeWindow(xcb_connection_t* c, xcb_window_t root);
// Asks the window manager to activate `window` (as a pager asks).
void activate(xcb_connection_t* c, xcb_window_t root, xcb_window_t window);
// Asks the window manager to keep a mapped `window` on every desktop.
void makeSticky(xcb_connection_t* c, xcb_window_t root, xcb_window_t window);
// A managed window of process `pid`, 0 when it has none.
xcb_window_t windowOfProcess(xcb_connection_t* c, xcb_window_t root, std::int64_t pid);

} // namespace tarvio::x11activation
