// A plain decorated window for the snapping tests:
//   fixturewindow [--min-width N] [--title T]
// Prints its window id once mapped and lives until killed.
#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    int minWidth = 0;
    std::string title = "Snap fixture";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--min-width"))
            minWidth = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--title"))
            title = argv[i + 1];
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    const std::uint32_t values[] = {0x335577u, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 200, 200, 420, 300, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values);
    xcb_icccm_set_wm_name(c, w, XCB_ATOM_STRING, 8, std::uint32_t(title.size()), title.data());
    xcb_icccm_set_wm_class(c, w, 22, "snapfixture\0SnapFixture");
    const auto intern = [c](const char* name) {
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        std::free(r);
        return a;
    };
    const std::uint32_t pid = std::uint32_t(getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, intern("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    if (minWidth > 0) {
        xcb_size_hints_t hints = {};
        xcb_icccm_size_hints_set_min_size(&hints, minWidth, 50);
        xcb_icccm_set_wm_normal_hints(c, w, &hints);
    }
    xcb_map_window(c, w);
    xcb_flush(c);
    bool announced = false;
    while (xcb_generic_event_t* ev = xcb_wait_for_event(c)) {
        if ((ev->response_type & 0x7f) == XCB_MAP_NOTIFY && !announced) {
            std::printf("%u\n", w);
            std::fflush(stdout);
            announced = true;
        }
        std::free(ev);
    }
    return 0;
}
