// Frames a running program puts on its windows, seen from outside: one line
// per damage report (seconds on the monotonic clock), for bench/island/run.
//   bench_island_frames SECONDS WINDOW...
// Each report is taken off at once, so a frame's several puts count once.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <vector>

namespace {

double monotonicSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_island_frames SECONDS WINDOW...\n");
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_island_frames: no display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "bench_island_frames: no DAMAGE extension\n");
        return 1;
    }
    std::vector<Damage> damages;
    for (int i = 2; i < argc; ++i)
        damages.push_back(XDamageCreate(display, Window(std::strtoul(argv[i], nullptr, 0)), XDamageReportNonEmpty));
    XSync(display, False);
    std::printf("start %.6f\n", monotonicSeconds());
    std::fflush(stdout);
    const double until = monotonicSeconds() + seconds;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (true) {
        const double left = until - monotonicSeconds();
        if (left <= 0)
            break;
        if (!XPending(display) && poll(&fd, 1, int(left * 1000) + 1) <= 0)
            continue;
        while (XPending(display)) {
            XEvent ev;
            XNextEvent(display, &ev);
            if (ev.type != damageEvent + XDamageNotify)
                continue;
            const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&ev);
            XDamageSubtract(display, d->damage, None, None);
            std::printf("%.6f\n", monotonicSeconds());
        }
        XFlush(display);
    }
    for (Damage d : damages)
        XDamageDestroy(display, d);
    XCloseDisplay(display);
    return 0;
}
