// A sidebar pick to the first frame that shows the page, for Appearance and
// Home beside the Features page, in one settings window over fakes. Each
// round goes from About to the page, so every pick builds its view anew.
// Prints the medians and each page's ratio to Features (goal: at most 1.5).
#include "features/info/weather.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeloginitem.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakesettingspanes.h"
#include "platform/fake/fakesoundplayer.h"
#include "platform/fake/fakewindowserver.h"
#include "platform/fake/fakeworkspace.h"
#include "platform/fake/memorydefaults.h"
#include "settings/controls/alertsoundrow.h"
#include "settings/controls/settingsbindings.h"
#include "settings/pages/islandpagesqml.h"
#include "settings/pages/settingspagesqml.h"
#include "settings/settingsdataqml.h"
#include "settings/settingsqml.h"
#include "settings/settingswindow.h"
#include "settings/settingswiring.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_AppsPlugin)

using namespace tarvio;

namespace {

struct PagesBenchRig {
    QTemporaryDir folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, AppPaths::underRoot(folder.path())};
    UiKit kit{clock};
    FakeWindowServer windowServer;
    FakePermissions permissions;
    FakeWorkspace workspace;
    FakeSettingsPanes panes;
    FakeLoginItem loginItem;
    FakeSoundPlayer sounds;
    SettingsShell shell{model, {&permissions, &workspace, {}, [] {}}, settingsShellPages(model)};
    SettingsBindings bindings{model};
    SettingsAlertSounds alertSounds{model, nullptr};
    SettingsBindingsSwitches switches{bindings};
    SettingsSidebarModel sidebar{model, model.defaults(), {[] {}, [] {}}};
    FeaturesPageModel features{model, &switches, &panes};
    SystemPagesModel systemPages{model, {}};
    SettingsDataActions data{model, shell, {}};
    PermissionsPageModel permissionsPage{shell, {}};
    ExtendedSettingsModel extended{model, {}};
    GeneralPageModel general{model, {&loginItem, &sounds, [this](const QString& s) { shell.setStatus(s); }}};
    BehaviorPageModel behavior{model, nullptr};
    TabsPageModel tabs{model};
    MemoryDefaults weatherDefaults;
    HomeWeather weather{clock, weatherDefaults, nullptr, nullptr};
    HomePageModel home{model, &weather};
    AppearancePageModel appearance{model};

    PagesBenchRig()
    {
        QmlInstance<AppModel>::set(&model);
        QmlInstance<SettingsShell>::set(&shell);
        QmlInstance<SettingsBindings>::set(&bindings);
        QmlInstance<SettingsAlertSounds>::set(&alertSounds);
        QmlInstance<SettingsSidebarModel>::set(&sidebar);
        QmlInstance<FeaturesPageModel>::set(&features);
        QmlInstance<SystemPagesModel>::set(&systemPages);
        QmlInstance<SettingsDataActions>::set(&data);
        QmlInstance<PermissionsPageModel>::set(&permissionsPage);
        QmlInstance<ExtendedSettingsModel>::set(&extended);
        QmlInstance<GeneralPageModel>::set(&general);
        QmlInstance<BehaviorPageModel>::set(&behavior);
        QmlInstance<TabsPageModel>::set(&tabs);
        QmlInstance<HomePageModel>::set(&home);
        QmlInstance<AppearancePageModel>::set(&appearance);
    }
};

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Picks `page` and waits for the next swapped frame; milliseconds.
double pickToFrame(SettingsWindow& window, SettingsShell& shell, const QString& page)
{
    QEventLoop loop;
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    shell.selectPage(page);
    window.update();
    loop.exec();
    const double ms = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(swapped);
    return ms;
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    PagesBenchRig rig;
    SettingsWindow window(rig.model, rig.shell, &rig.windowServer, nullptr,
                          [&rig](QQmlEngine& engine) { installUiKit(engine, rig.kit); },
                          QGuiApplication::primaryScreen());
    if (window.status() != QQuickView::Ready) {
        std::fprintf(stderr, "the settings window did not load: %s\n",
                     qPrintable(window.errors().value(0).toString()));
        return 2;
    }
    window.present(true);
    settle(500);

    const QStringList pages{QStringLiteral("Features"), QStringLiteral("Appearance"), QStringLiteral("Home")};
    std::vector<std::vector<double>> times(pages.size());
    // One pick of each first, so compiling the views is not counted.
    for (const QString& page : pages) {
        pickToFrame(window, rig.shell, QStringLiteral("Language"));
        pickToFrame(window, rig.shell, page);
    }
    for (int r = 0; r < rounds; ++r)
        for (int i = 0; i < pages.size(); ++i) {
            pickToFrame(window, rig.shell, QStringLiteral("Language"));
            settle(50);
            times[i].push_back(pickToFrame(window, rig.shell, pages[i]));
        }

    const double features = medianOf(times[0]);
    std::printf("page          median ms   x Features\n");
    bool within = true;
    for (int i = 0; i < pages.size(); ++i) {
        const double m = medianOf(times[i]);
        std::printf("%-12s  %9.1f   %6.2f\n", qPrintable(pages[i]), m, m / features);
        within = within && (i == 0 || m <= 1.5 * features);
    }
    std::printf("%s\n", within ? "within 1.5x of Features" : "over 1.5x of Features");
    return within ? 0 : 1;
}
