#include "app/gui/displaycheck.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace tarvio {

namespace {

const char* argumentValue(int argc, char** argv, const char* name)
{
    const char* value = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        // Qt takes both forms.
        if (!std::strcmp(argv[i], name) || (argv[i][0] == '-' && !std::strcmp(argv[i] + 1, name)))
            value = argv[i + 1];
    }
    return value;
}

} // namespace

const char* requestedDisplay(int argc, char** argv)
{
    const char* display = argumentValue(argc, argv, "-display");
    return display ? display : std::getenv("DISPLAY");
}

bool checkDisplay(int argc, char** argv)
{
    const char* platform = argumentValue(argc, argv, "-platform");
    if (!platform)
        platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0)
        return true;
    const char* display = requestedDisplay(argc, argv);
    if (!display || !*display) {
        std::fputs("tarvio: cannot open display (DISPLAY is not set)\n", stderr);
        return false;
    }
    xcb_connection_t* c = xcb_connect(display, nullptr);
    const bool ok = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    if (!ok)
        std::fprintf(stderr, "tarvio: cannot open display %s\n", display);
    return ok;
}

} // namespace tarvio
