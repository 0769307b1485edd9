// Qt Quick Test runner for the settings controls (tst_*.qml) over a model on
// fakes, with the window's shell, bindings and alert-sound rows published.
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakeworkspace.h"
#include "platform/fake/memorydefaults.h"
#include "settings/controls/alertsoundrow.h"
#include "settings/controls/settingsbindings.h"
#include "settings/settingsqml.h"
#include "settings/settingswindow.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SettingsPlugin)

namespace {

struct Rig {
    QTemporaryDir folder;
    tarvio::MemoryDefaultsDomains domains;
    tarvio::FakeClock clock;
    tarvio::AppModel model{domains, clock, tarvio::AppPaths::underRoot(folder.path())};
    tarvio::UiKit kit{clock};
    tarvio::FakePermissions permissions;
    tarvio::FakeWorkspace workspace;
    tarvio::SettingsShell shell{model, {&permissions, &workspace, {}, [] {}}};
    tarvio::SettingsBindings bindings{model};
    tarvio::SettingsAlertSounds alertSounds{model, nullptr};
};

} // namespace

// The tests reach the model's store count and reset the record through it.
class TestHooks : public QObject {
    Q_OBJECT
public:
    explicit TestHooks(Rig& rig) : m_rig(rig) {}
    Q_INVOKABLE int stores() const { return m_rig.domains.memoryStandard().writeCount(); }
    Q_INVOKABLE void reset() { m_rig.model.updateSettings(tarvio::TarvioSettings()); }

private:
    Rig& m_rig;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // One rig for the whole run: its singletons outlive every engine.
        static Rig rig;
        static TestHooks hooks(rig);
        tarvio::QmlInstance<tarvio::AppModel>::set(&rig.model);
        tarvio::QmlInstance<tarvio::SettingsShell>::set(&rig.shell);
        tarvio::QmlInstance<tarvio::SettingsBindings>::set(&rig.bindings);
        tarvio::QmlInstance<tarvio::SettingsAlertSounds>::set(&rig.alertSounds);
        tarvio::installUiKit(*engine, rig.kit);
        engine->rootContext()->setContextProperty(QStringLiteral("TestHooks"), &hooks);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tarvio_settings, Setup)

#include "quicktest_main.moc"
