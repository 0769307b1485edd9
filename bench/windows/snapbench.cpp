// Keyboard snap (request to verified frame) against a wmctrl move of the
// same window to the same frame, verified the same way: within 4 points.
#include "features/windows/windowsnapservice.h"
#include "model/fake/fakeislandcontext.h"
#include "model/tarviosettings.h"
#include "platform/fake/fakepermissions.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/qtscreens.h"
#include "platform/linux/x11windowmanager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

using namespace tarvio;

namespace {

void spinUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

std::optional<QRectF> frameOf(X11WindowManager& wm, std::uint32_t id)
{
    bool got = false;
    std::optional<QRectF> out;
    wm.frame(id, [&](std::optional<QRectF> f) {
        out = f;
        got = true;
    });
    spinUntil([&] { return got; }, 2000);
    return out;
}

bool near(const QRectF& a, const QRectF& b)
{
    return std::abs(a.x() - b.x()) <= 4 && std::abs(a.y() - b.y()) <= 4 && std::abs(a.width() - b.width()) <= 4 &&
           std::abs(a.height() - b.height()) <= 4;
}

void report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-22s median %7.2f ms   p90 %7.2f ms   (%zu rounds)\n", what, ms[ms.size() / 2],
                ms[ms.size() * 9 / 10], ms.size());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(4, std::atoi(argv[1])) : 40;
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fprintf(stderr, "bench_windows: needs X11\n");
        return 1;
    }
    xcb_connection_t* c = x11->connection();
    QtClock clock;
    QtScreens screens(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root);
    X11WindowManager wm(clock, std::uint32_t(::getpid()));
    FakeIslandContext island;
    island.updateSettings([](TarvioSettings& s) { s.extra.windowSnapKeyboard = true; });
    FakePermissions permissions;
    permissions.trusted = true;
    WindowSnapService service(island, {&wm, &screens, &permissions});

    QProcess fixture;
    fixture.start(QStringLiteral(TARVIO_FIXTURE_WINDOW), {});
    fixture.waitForReadyRead(5000);
    const std::uint32_t id = fixture.readLine().trimmed().toUInt();
    std::optional<ManagedWindow> active;
    spinUntil([&] {
        bool got = false;
        wm.activeWindow([&](std::optional<ManagedWindow> w) { active = w, got = true; });
        spinUntil([&] { return got; }, 500);
        return active && active->id == id;
    }, 5000);
    if (!active) {
        std::fprintf(stderr, "bench_windows: the fixture never became active\n");
        return 1;
    }

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRectF halves[] = {QRectF(area.x(), area.y(), area.width() / 2.0, area.height()),
                             QRectF(area.x() + area.width() / 2.0, area.y(), area.width() / 2.0, area.height())};

    std::vector<double> snaps;
    for (int i = 0; i < rounds; ++i) {
        std::optional<bool> placed;
        auto conn = QObject::connect(&service, &WindowSnapService::placed, [&](bool ok) { placed = ok; });
        QElapsedTimer t;
        t.start();
        service.snapFocused(i % 2 ? WindowSnapZone::right : WindowSnapZone::left);
        spinUntil([&] { return placed.has_value(); }, 3000);
        snaps.push_back(t.nsecsElapsed() / 1e6);
        QObject::disconnect(conn);
    }

    // The same frames through wmctrl: it takes the client's size.
    const QRectF frame = frameOf(wm, id).value_or(QRectF());
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    const double dw = g ? frame.width() - g->width : 0, dh = g ? frame.height() - g->height : 0;
    free(g);
    std::vector<double> moves;
    for (int i = 0; i < rounds; ++i) {
        const QRectF target = halves[i % 2];
        const QString geometry = QStringLiteral("0,%1,%2,%3,%4")
                                     .arg(int(target.x()))
                                     .arg(int(target.y()))
                                     .arg(int(target.width() - dw))
                                     .arg(int(target.height() - dh));
        QElapsedTimer t;
        t.start();
        QProcess::execute(QStringLiteral("wmctrl"), {"-r", ":ACTIVE:", "-e", geometry});
        spinUntil([&] { return near(frameOf(wm, id).value_or(QRectF()), target); }, 3000);
        moves.push_back(t.nsecsElapsed() / 1e6);
    }
    report("keyboard snap", snaps);
    report("wmctrl -r :ACTIVE: -e", moves);
    std::sort(snaps.begin(), snaps.end());
    std::sort(moves.begin(), moves.end());
    const double ratio = snaps[snaps.size() / 2] / moves[moves.size() / 2];
    std::printf("ratio of medians %.2f (at most 1.5 wanted): %s\n", ratio, ratio <= 1.5 ? "ok" : "over");
    fixture.kill();
    fixture.waitForFinished(2000);
    return ratio <= 1.5 ? 0 : 2;
}
