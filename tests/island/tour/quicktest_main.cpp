// Qt Quick Test runner for the feature tour over the open panel (qml/tst_*.qml),
// over a model on in-memory defaults.
#include "tests/island/state/areamodules.h"
#include "island/header/headerviewmodel.h"
#include "island/root/islandrootmodel.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)

using namespace tarvio;

class TourSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // One model for the whole run: the singletons outlive every engine.
        static tarvio::test::TempFolder folder;
        static MemoryDefaultsDomains domains;
        static FakeClock clock;
        static UiKit kit(clock);
        static AppModel model(domains, clock, folder.paths());
        static test::AreaModules areas(model);
        static IslandRootModel root(model, areas.system, clock);
        static bool once = [] {
            ScreenInfo screen;
            screen.frame = {0, 0, 1512, 982};
            model.setNotchGeometry(NotchGeometry(screen));
            return true;
        }();
        (void)once;
        QmlInstance<AppModel>::set(&model);
        areas.publish();
        QmlInstance<IslandRootModel>::set(&root);
        static HeaderViewModel header(model, areas.system, areas.timer.focusTimer(), areas.tools.stopwatch(), *root.panel(), clock,
                                      HeaderViewModel::Hooks{});
        QmlInstance<HeaderViewModel>::set(&header);
        installUiKit(*engine, kit);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tarvio_island_tour, TourSetup)

#include "quicktest_main.moc"
