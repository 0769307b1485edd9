#pragma once

#include <xcb/xinput.h>

#include <cstdint>

namespace tarvio {

// Selects XInput2 events of `device` on `window`; a mask of 0 clears the
// selection.
inline void selectInputEvents(xcb_connection_t* c, xcb_window_t window, xcb_input_device_id_t device,
                              std::uint32_t events)
{
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t mask;
    } mask{};
    mask.head.deviceid = device;
    mask.head.mask_len = 1;
    mask.mask = events;
    xcb_input_xi_select_events(c, window, 1, &mask.head);
    xcb_flush(c);
}

} // namespace tarvio
