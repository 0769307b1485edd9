// Shows the pointer halo and trail over a window and the walking companion,
// then saves the whole screen: tarvio_effects_shot out.png
// Run inside scripts/with-test-session with xcompmgr started first.
#include "features/timer/desktopeffects.h"
#include "features/timer/qml/effectwindows.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/qtscreens.h"
#include "platform/linux/x11compositor.h"
#include "platform/linux/x11inputmonitor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>
#include <xcb/xtest.h>

using namespace tarvio;

namespace {

class Backdrop final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(QRect(QPoint(), size()), QColor(236, 238, 242));
        p.fillRect(QRect(0, 0, width(), 28), QColor(210, 214, 222));
        p.setPen(QColor(60, 60, 70));
        p.drawText(QRect(12, 40, width() - 24, 40), QStringLiteral("A window beneath the pointer effects"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    QtClock clock;
    QtScreens screens(c, root);
    X11InputMonitor input(c, root);
    input.start();
    Backdrop backdrop;
    backdrop.setGeometry(80, 120, 560, 340);
    backdrop.show();

    ExtraPreferences extra;
    extra.pointerHalo = true;
    extra.pointerTrail = QStringLiteral("Glow");
    extra.desktopPet = true;
    const auto compositing = [c] { return compositorRunning(c, 0); };
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    DesktopEffects effects(clock, input, screens, DesktopEffects::Host{
        .extra = [&] { return extra; },
        .reduceMotion = [] { return false; },
        .displayID = [] { return 0u; },
        .accent = [] { return QColor(0x0a, 0x84, 0xff); },
        .screenLocked = [] { return false; },
        .compositing = compositing,
        .modifiers = [&] { return input.modifiers(); },
        .makeOverlay =
            [&](PointerDecoration& d) -> std::unique_ptr<EffectWindow> {
                return std::make_unique<PointerOverlayWindow>(screens.space(), d, [&] { return clock.monotonicSeconds(); });
            },
        .makePet =
            [&](const QString& name) -> std::unique_ptr<EffectWindow> {
                return std::make_unique<PetWindow>(
                    screens.space(), name, [&] { return reference.msecsTo(clock.now()) / 1000.0; }, [] { return false; },
                    compositing);
            },
    });
    effects.sync();
    // The pointer sweeps across the window, leaving its trail.
    int step = 0;
    QTimer sweep;
    QObject::connect(&sweep, &QTimer::timeout, [&] {
        const int x = 200 + step * 12, y = 300 - step * 4;
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, std::int16_t(x), std::int16_t(y), 0);
        xcb_flush(c);
        if (++step == 22)
            sweep.stop();
    });
    QTimer::singleShot(1500, [&] { sweep.start(20); });
    int code = 1;
    QTimer::singleShot(1500 + 20 * 22 - 60, [&] {
        code = QGuiApplication::primaryScreen()->grabWindow(0).save(out) ? 0 : 1;
        app.quit();
    });
    app.exec();
    effects.stop();
    return code;
}
