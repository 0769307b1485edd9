#pragma once

// The libvterm functions the terminal calls, taken from tarvio-vterm.so the
// first time a terminal opens: no start maps the library.
#include <vterm.h>

#define TARVIO_VTERM_CALLS(X)                                                                                        \
    X(vterm_new) X(vterm_free) X(vterm_set_utf8) X(vterm_set_size) X(vterm_input_write) X(vterm_output_set_callback)  \
    X(vterm_keyboard_key) X(vterm_keyboard_unichar) X(vterm_keyboard_start_paste) X(vterm_keyboard_end_paste)          \
    X(vterm_mouse_move) X(vterm_mouse_button) X(vterm_obtain_screen) X(vterm_obtain_state)                           \
    X(vterm_screen_convert_color_to_rgb) X(vterm_screen_enable_altscreen) X(vterm_screen_flush_damage)                 \
    X(vterm_screen_get_cell) X(vterm_screen_reset) X(vterm_screen_set_callbacks) X(vterm_screen_set_damage_merge)     \
    X(vterm_state_get_cursorpos) X(vterm_state_set_default_colors)

namespace tarvio {

struct VTermCalls {
#define TARVIO_VTERM_FIELD(name) decltype(&::name) name;
    TARVIO_VTERM_CALLS(TARVIO_VTERM_FIELD)
#undef TARVIO_VTERM_FIELD
};

} // namespace tarvio
