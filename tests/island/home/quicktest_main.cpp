// Qt Quick Test runner for the home view (qml/tst_*.qml) over a model on
// in-memory defaults; the rig puts the settings back between cases.
#include "tests/island/state/areamodules.h"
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

class HomeRig : public QObject {
    Q_OBJECT
public:
    explicit HomeRig(AppModel& model, IslandRootModel& root) : m_model(model), m_root(root) {}
    Q_INVOKABLE void reset(const QStringList& order)
    {
        m_root.panel()->setEditingHome(false);
        m_model.updateSettings([&](TarvioSettings& s) {
            s.homeWidgetOrder = order;
            s.homeWidgetSizes.clear();
            s.homeColumns = 3;
        });
        m_model.setActiveTab(IslandTab::home);
    }
    Q_INVOKABLE QString activeTab() const { return m_model.activeTabRaw(); }

private:
    AppModel& m_model;
    IslandRootModel& m_root;
};

class HomeSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // One model for the whole run: the singletons outlive every engine.
        static tarvio::test::TempFolder folder;
        static MemoryDefaultsDomains domains;
        static FakeClock clock;
        static UiKit kit(clock);
        static AppModel model(domains, clock, folder.paths(), AppModel::Services{});
        static test::AreaModules areas(model);
        static IslandRootModel root(model, areas.system, clock);
        static HomeRig rig(model, root);
        static bool once = [] {
            ScreenInfo screen;
            screen.frame = {0, 0, 1512, 982};
            model.setNotchGeometry(NotchGeometry(screen));
            QmlInstance<AppModel>::set(&model);
        areas.publish();
            QmlInstance<IslandRootModel>::set(&root);
            return true;
        }();
        (void)once;
        installUiKit(*engine, kit);
        qmlRegisterSingletonInstance("Tarvio.HomeTest", 1, 0, "HomeRig", &rig);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tarvio_island_home, HomeSetup)

#include "quicktest_main.moc"
