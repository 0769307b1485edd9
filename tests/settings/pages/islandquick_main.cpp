// Qt Quick Test runner for the island's settings pages (islandqml/tst_*.qml)
// over a model on fakes, with the window's shell, bindings and page models
// published as the settings window publishes them.
#include "features/info/weather.h"
#include "island/state/appmodel.h"
#include "model/localizer.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeloginitem.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakescreens.h"
#include "platform/fake/fakesettingspanes.h"
#include "platform/fake/fakesoundplayer.h"
#include "platform/fake/fakeworkspace.h"
#include "platform/fake/memorydefaults.h"
#include "settings/controls/alertsoundrow.h"
#include "settings/controls/settingsbindings.h"
#include "settings/pages/islandpagesqml.h"
#include "settings/pages/media/weatherpage.h"
#include "settings/pages/settingspagesqml.h"
#include "settings/settingsdataqml.h"
#include "settings/settingsqml.h"
#include "settings/settingswindow.h"
#include "settings/settingswiring.h"
#include "tests/support/tempfolder.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SettingsPlugin)
// The Tabs page hosts the shortcut selection, Activity the dashboard.
Q_IMPORT_QML_PLUGIN(Tarvio_AppsPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_InfoPlugin)

namespace {

using namespace tarvio;
struct Rig;
Rig& theRig();

struct Rig {
    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths()};
    UiKit kit{clock};
    FakePermissions permissions;
    FakeWorkspace workspace;
    FakeSettingsPanes panes;
    FakeLoginItem loginItem;
    FakeSoundPlayer sounds;
    SettingsShell shell{model, {&permissions, &workspace, {}, [] {}}, settingsShellPages(model)};
    SettingsBindings bindings{model};
    SettingsAlertSounds alertSounds{model, nullptr};
    SettingsBindingsSwitches switches{bindings};
    FeaturesPageModel features{model, &switches, &panes};
    GeneralPageModel general{model, {&loginItem, &sounds, [this](const QString& s) { shell.setStatus(s); }}};
    // Two displays, one with an id above 2^31 as hashed output names have.
    FakeScreens screens = [] {
        FakeScreens s;
        s.list = {FakeScreens::screen(7, 800, 600), FakeScreens::screen(3000000007u, 800, 600, 800)};
        s.list[1].localizedName = QStringLiteral("Side Display");
        return s;
    }();
    BehaviorPageModel behavior{model, &screens};
    TabsPageModel tabs{model};
    HomePageModel home{model, nullptr};
    AppearancePageModel appearance{model};
    ExtendedSettingsModel extended{model, {}};
    MemoryDefaults weatherDefaults;
    HomeWeather weather{clock, weatherDefaults, nullptr, nullptr};
    WeatherPage weatherPage{{&weather, {}, {}}};
};

Rig& theRig()
{
    // One rig for the whole run: its singletons outlive every engine.
    static Rig rig;
    return rig;
}

} // namespace

// The tests reset the record and read the fakes through these.
class TestHooks : public QObject {
    Q_OBJECT
public:
    explicit TestHooks(Rig& rig) : m_rig(rig) {}
    Q_INVOKABLE void reset() { m_rig.model.updateSettings(TarvioSettings()); }
    Q_INVOKABLE QStringList homeOrder() const { return m_rig.model.settings().homeWidgetOrder; }
    Q_INVOKABLE QString settingText(const QString& name) const { return m_rig.bindings.value(name).toString(); }
    Q_INVOKABLE QString weatherCity() const { return m_rig.weather.cityOverride(); }

private:
    Rig& m_rig;
};

class IslandPagesSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        Rig& rig = theRig();
        static TestHooks hooks(rig);
        QmlInstance<AppModel>::set(&rig.model);
        QmlInstance<SettingsShell>::set(&rig.shell);
        QmlInstance<SettingsBindings>::set(&rig.bindings);
        QmlInstance<SettingsAlertSounds>::set(&rig.alertSounds);
        QmlInstance<FeaturesPageModel>::set(&rig.features);
        QmlInstance<GeneralPageModel>::set(&rig.general);
        QmlInstance<BehaviorPageModel>::set(&rig.behavior);
        QmlInstance<TabsPageModel>::set(&rig.tabs);
        QmlInstance<HomePageModel>::set(&rig.home);
        QmlInstance<AppearancePageModel>::set(&rig.appearance);
        QmlInstance<ExtendedSettingsModel>::set(&rig.extended);
        QmlInstance<WeatherPage>::set(&rig.weatherPage);
        installUiKit(*engine, rig.kit);
        // The window's texts follow the settings' language, as the
        // application's kit does.
        static const bool translated = [] {
            QObject::connect(&theRig().model, &AppModel::settingsChanged, &theRig().kit.text, [] {
                const QString code = theRig().model.settings().language;
                theRig().kit.text.setTranslator([code](const QString& key) { return Localizer::translate(key, code); },
                                           Localizer::resolvedLanguage(code) == QLatin1String("en"));
            });
            return true;
        }();
        (void)translated;
        engine->rootContext()->setContextProperty(QStringLiteral("TestHooks"), &hooks);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tarvio_island_pages, IslandPagesSetup)

#include "islandquick_main.moc"
