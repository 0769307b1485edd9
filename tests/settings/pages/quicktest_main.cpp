// Qt Quick Test runner for the sidebar and the Features page (qml/tst_*.qml),
// over a model on in-memory defaults.
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakesettingspanes.h"
#include "platform/fake/memorydefaults.h"
#include "settings/pages/featurespage.h"
#include "settings/pages/settingssidebar.h"
#include "tests/support/tempfolder.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SettingsPlugin)

namespace {

using namespace tarvio;

// Flags and the pointer edit through the model; tabs and cards as plain
// list edits, enough for the cards to read back what was written.
class ModelBindings final : public FeatureSwitchBindings {
public:
    explicit ModelBindings(AppModel& model) : m_model(model) {}
    void setFlag(const SettingsFlag& flag, bool on) override
    {
        m_model.updateSettings([&](TarvioSettings& s) { flag.write(s, on); });
    }
    void setTab(IslandTab tab, bool shown) override
    {
        m_model.updateSettings([&](TarvioSettings& s) {
            s.hiddenTabs.removeAll(rawValue(tab));
            if (!shown)
                s.hiddenTabs.append(rawValue(tab));
        });
    }
    void setHomeWidget(HomeWidget widget, bool on) override { m_model.setWidget(widget, on); }
    void setCombinedTab(IslandTab tab, const SettingsFlag& enabled, bool on) override
    {
        setFlag(enabled, on);
        setTab(tab, on);
    }
    void setCombinedFeature(HomeWidget widget, IslandTab tab, const std::optional<SettingsFlag>& extra, bool on) override
    {
        setHomeWidget(widget, on);
        setTab(tab, on);
        if (extra)
            setFlag(*extra, on);
    }
    void updateSettings(const std::function<void(TarvioSettings&)>& change) override { m_model.updateSettings(change); }

private:
    AppModel& m_model;
};

} // namespace

class PagesSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // One model and kit for the whole run: the singletons outlive every engine.
        static tarvio::test::TempFolder folder;
        static MemoryDefaultsDomains domains;
        static FakeClock clock;
        static UiKit kit(clock);
        static AppModel model(domains, clock, folder.paths());
        static ModelBindings bindings(model);
        static FakeSettingsPanes panes;
        static SettingsSidebarModel sidebar(model, domains.standard(), {}, QLocale(QLocale::English));
        static FeaturesPageModel features(model, &bindings, &panes);
        QmlInstance<SettingsSidebarModel>::set(&sidebar);
        QmlInstance<FeaturesPageModel>::set(&features);
        installUiKit(*engine, kit);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tarvio_settings_pages, PagesSetup)

#include "quicktest_main.moc"
