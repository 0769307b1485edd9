// The bare window the island is measured against: a Qt Quick window
// animating a rectangle between the island's sizes over the island's times.
//   bench_island bare [--rounds N] [--xserver-pid PID]: its own frame
//   intervals while moving (median, 99th percentile), frames per second and
//   CPU per second of motion, of this process and (given its pid) the X server.
//   bench_island bare-rest: left at the pill's size, at rest, for
//   bench/island/rest and bench/island/run; SIGUSR1 animates it to the open
//   panel's size, SIGUSR2 back. The program itself is measured from outside.
#include "app/shell/panelframemover.h"
#include "model/geometry/notchgeometry.h"
#include "model/tarviosettings.h"
#include "platform/linux/qtscreens.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace tarvio;

namespace {

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double processCpu()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

double otherCpu(long pid)
{
    if (pid <= 0)
        return 0;
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = f.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15; the split starts at field 3.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// Runs the event loop (sleeping between events) until `done` or the limit.
void waitFor(const std::function<bool()>& done, double limit)
{
    const double until = now() + limit;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || now() >= until)
            loop.quit();
    });
    poll.start(2);
    loop.exec();
}

void idle(double seconds)
{
    waitFor([] { return false; }, seconds);
}

// Swap times, noted on whatever thread renders.
class SwapLog {
public:
    void watch(QQuickWindow& w)
    {
        QObject::connect(
            &w, &QQuickWindow::frameSwapped, &w,
            [this] {
                std::lock_guard lock(m_mutex);
                m_swaps.push_back(now());
            },
            Qt::DirectConnection);
    }
    std::vector<double> between(double from, double to)
    {
        std::lock_guard lock(m_mutex);
        std::vector<double> out;
        for (double t : m_swaps)
            if (t >= from && t <= to)
                out.push_back(t);
        return out;
    }

private:
    std::mutex m_mutex;
    std::vector<double> m_swaps;
};

struct Totals {
    std::vector<double> intervals; // ms
    double motionSeconds = 0;
    double cpu = 0;
    double serverCpu = 0;
    int frames = 0;
};

double percentile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * (v.size() - 1) + 0.5))];
}

struct Move {
    const char* kind;
    PlacementState state;
    IslandMotionPhase phase;
};

std::vector<Move> moves(const PlacementState& rest)
{
    PlacementState open = rest;
    open.isExpanded = true;
    PlacementState banner = rest;
    banner.banner = PlacementState::Banner{380, 44, false, false, false};
    return {{"open", open, IslandMotionPhase::open},
            {"close", rest, IslandMotionPhase::close},
            {"banner morph", banner, IslandMotionPhase::morph},
            {"banner morph", rest, IslandMotionPhase::morph}};
}

const char* bareQml = R"(
import QtQuick
Item {
    id: root
    Rectangle {
        id: r
        objectName: "rect"
        color: "black"
        radius: 12
    }
    ParallelAnimation {
        id: anim
        objectName: "anim"
        property real ms: 300
        property rect to
        NumberAnimation { target: r; property: "x"; to: anim.to.x; duration: anim.ms; easing.type: Easing.OutCubic }
        NumberAnimation { target: r; property: "y"; to: anim.to.y; duration: anim.ms; easing.type: Easing.OutCubic }
        NumberAnimation { target: r; property: "width"; to: anim.to.width; duration: anim.ms; easing.type: Easing.OutCubic }
        NumberAnimation { target: r; property: "height"; to: anim.to.height; duration: anim.ms; easing.type: Easing.OutCubic }
    }
    function place(x, y, w, h) { r.x = x; r.y = y; r.width = w; r.height = h }
    function go(x, y, w, h, ms) { anim.stop(); anim.ms = ms; anim.to = Qt.rect(x, y, w, h); anim.start() }
    function running() { return anim.running }
}
)";

// Counts what asks the window for frames, for TARVIO_BENCH_EVENTS=1.
class EventCount final : public QObject {
public:
    std::map<int, int> counts;
    bool eventFilter(QObject*, QEvent* e) override
    {
        ++counts[e->type()];
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool atRest = args.value(1) == QLatin1String("bare-rest");
    if (!atRest && args.value(1) != QLatin1String("bare")) {
        std::fprintf(stderr, "usage: bench_island bare|bare-rest [--rounds N] [--xserver-pid PID]\n");
        return 2;
    }
    const auto option = [&](const char* name, const QString& fallback) {
        const int i = args.indexOf(QLatin1String(name));
        return i > 0 ? args.value(i + 1, fallback) : fallback;
    };
    const int rounds = option("--rounds", QStringLiteral("8")).toInt();
    const long serverPid = option("--xserver-pid", QStringLiteral("0")).toLong();

    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fprintf(stderr, "bench_island: needs X11\n");
        return 1;
    }
    xcb_connection_t* c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    QtScreens screens(c, root);
    const ScreenInfo screen = screens.screens().front();
    const NotchGeometry geometry(screen);
    TarvioSettings settings;
    PlacementState rest;
    rest.expandedContentHeight = 320;

    SwapLog swaps;
    std::map<std::string, Totals> totals;
    std::vector<std::string> order;

    QQuickView view;
    view.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    view.setColor(Qt::transparent);
    QQmlComponent component(view.engine());
    component.setData(bareQml, QUrl());
    view.setContent(QUrl(), &component, component.create());
    QQuickItem* bareRoot = view.rootObject();
    swaps.watch(view);
    bool wasExpanded = false;

    // The bare window is as large as the island's canvas for the largest move.
    const ScreenRect pill = placePanel(geometry, rest, false, {}).surface;
    PlacementState openState = rest;
    openState.isExpanded = true;
    const ScreenRect panelRect = placePanel(geometry, openState, false, pill).surface;
    const ScreenRect canvas = PanelFrameMover::transitionCanvas(
        pill, panelRect, islandMotion(settings, IslandMotionPhase::open), screen.frame);
    const auto local = [&](const ScreenRect& r) {
        return QRectF(r.minX() - canvas.minX(), canvas.maxY() - r.maxY(), r.width, r.height);
    };
    view.setGeometry(screens.space().toQt(canvas).toRect());
    const QRectF p = local(pill);
    QMetaObject::invokeMethod(bareRoot, "place", Q_ARG(QVariant, p.x()), Q_ARG(QVariant, p.y()),
                              Q_ARG(QVariant, p.width()), Q_ARG(QVariant, p.height()));
    view.show();
    if (atRest) {
        // Signals reach the loop through a pipe; the animation runs on it.
        static int wake[2];
        if (::pipe(wake) != 0)
            return 1;
        const auto note = [](int sig) {
            const char c = sig == SIGUSR1 ? 'o' : 'c';
            (void)!::write(wake[1], &c, 1);
        };
        std::signal(SIGUSR1, note);
        std::signal(SIGUSR2, note);
        QSocketNotifier notifier(wake[0], QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
            char c = 0;
            if (::read(wake[0], &c, 1) != 1)
                return;
            const bool open = c == 'o';
            const QRectF to = local(open ? panelRect : pill);
            const double ms = islandMotion(settings, open ? IslandMotionPhase::open : IslandMotionPhase::close).duration() * 1000;
            QMetaObject::invokeMethod(bareRoot, "go", Q_ARG(QVariant, to.x()), Q_ARG(QVariant, to.y()),
                                      Q_ARG(QVariant, to.width()), Q_ARG(QVariant, to.height()), Q_ARG(QVariant, ms));
        });
        return app.exec();
    }
    idle(1.5);
    EventCount events;
    if (qEnvironmentVariableIntValue("TARVIO_BENCH_EVENTS"))
        view.installEventFilter(&events);

    ScreenRect current = pill;
    for (int round = 0; round < rounds; ++round) {
        for (const Move& m : moves(rest)) {
            if (!totals.count(m.kind))
                order.push_back(m.kind);
            Totals& t = totals[m.kind];
            const double cpu0 = processCpu();
            const double server0 = otherCpu(serverPid);
            const double start = now();
            const ScreenRect target = placePanel(geometry, m.state, wasExpanded, current).surface;
            wasExpanded = m.state.isExpanded;
            const QRectF to = local(target);
            const double ms = islandMotion(settings, m.phase).duration() * 1000;
            QMetaObject::invokeMethod(bareRoot, "go", Q_ARG(QVariant, to.x()), Q_ARG(QVariant, to.y()),
                                      Q_ARG(QVariant, to.width()), Q_ARG(QVariant, to.height()), Q_ARG(QVariant, ms));
            waitFor(
                [&] {
                    QVariant running;
                    QMetaObject::invokeMethod(bareRoot, "running", Q_RETURN_ARG(QVariant, running));
                    return !running.toBool();
                },
                5);
            current = target;
            const double end = now();
            t.cpu += processCpu() - cpu0;
            t.serverCpu += otherCpu(serverPid) - server0;
            t.motionSeconds += end - start;
            const std::vector<double> s = swaps.between(start, end);
            t.frames += int(s.size());
            for (size_t i = 1; i < s.size(); ++i)
                t.intervals.push_back((s[i] - s[i - 1]) * 1000);
            idle(0.3); // the window settles; not motion
        }
    }

    for (const std::string& kind : order) {
        const Totals& t = totals[kind];
        std::printf("%-6s %-13s frames/s %5.1f | frame ms median %5.2f p99 %6.2f max %6.2f | CPU %5.1f%% | X server %5.1f%%\n",
                    "bare", kind.c_str(), t.frames / t.motionSeconds, percentile(t.intervals, 0.5),
                    percentile(t.intervals, 0.99), percentile(t.intervals, 1.0), 100 * t.cpu / t.motionSeconds,
                    100 * t.serverCpu / t.motionSeconds);
    }
    for (const auto& [type, count] : events.counts)
        std::printf("event %d: %d\n", type, count);
    return 0;
}
