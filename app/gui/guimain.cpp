// The GUI entry, loaded by the program entry when a window is wanted.
#include "app/gui/appmodelisland.h"
#include "app/gui/islandpanel.h"
#include "app/gui/menubarmark.h"
#include "app/gui/tarviodelegate.h"
#include "model/appmodel.h"
#include "platform/apppaths.h"
#include "platform/linux/jsonfiledefaults.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/qtscreens.h"
#include "platform/linux/spawnrelauncher.h"
#include "platform/linux/traystatusitems.h"
#include "platform/linux/x11hotkeys.h"
#include "platform/linux/x11inputmonitor.h"
#include "platform/linux/x11windowlist.h"
#include "platform/linux/x11windowserver.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <unistd.h>

using namespace tarvio;

extern "C" __attribute__((visibility("default"))) int tarvio_gui_main(int argc, char** argv)
{
    // Read before anything can start a child process.
    const std::optional<pid_t> previous = takeRelaunchWaitPid();

    // The tray icons need widgets; everything else is Qt Quick.
    QApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tarvio"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("orbiquellanta.com"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.orbiquellanta.tarvio"));
    QGuiApplication::setQuitOnLastWindowClosed(false);

    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "tarvio: an X11 session is needed (Wayland is not supported)\n");
        return 1;
    }
    xcb_connection_t* c = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;

    QtClock clock;
    const AppPaths paths = AppPaths::fromEnvironment();
    JsonFileDefaultsDomains defaults(paths);
    AppModel model(defaults, clock, paths);
    // The full start-up (content, monitors, tick) needs the system services,
    // which are wired into the model as their backends land.
    model.loadSettings();

    QtScreens screens(c, root);
    X11WindowServer windowServer(c, root, 0);
    auto windowList = std::make_shared<X11WindowList>();
    X11InputMonitor input(c, root);
    X11HotKeys hotKeys(c, root);
    SpawnRelauncher relauncher;
    TrayStatusItems statusItems([](const QString& name) {
        if (name == QLatin1String("tarvio:mark")) {
            QIcon icon;
            for (int size : {18, 36, 64})
                icon.addPixmap(QPixmap::fromImage(menuBarMark(size)));
            return icon;
        }
        return QIcon::fromTheme(name);
    });

    AppModelIsland island(model);

    TarvioDelegate::Platform platform;
    platform.clock = &clock;
    platform.screens = &screens;
    platform.windowServer = &windowServer;
    platform.windowList = windowList;
    platform.input = &input;
    platform.hotKeys = &hotKeys;
    platform.statusItems = &statusItems;
    platform.relauncher = &relauncher;
    platform.ownPid = static_cast<std::int32_t>(::getpid());
    if (previous)
        platform.previousInstance = static_cast<std::int32_t>(*previous);

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    TarvioDelegate delegate(model, island, platform, arguments);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&delegate] { delegate.applicationWillTerminate(); });
    delegate.applicationDidFinishLaunching();
    return app.exec();
}
