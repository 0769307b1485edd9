#include "app/gui/tarviodelegate.h"

#include "app/gui/islandpanel.h"
#include "settings/controls/alertsoundrow.h"
#include "settings/controls/settingsbindings.h"
#include "settings/settingsqml.h"
#include "settings/settingswindow.h"
#include "settings/settingswiring.h"
#include "settings/pages/settingspagesqml.h"
#include "settings/pages/media/recognitionservicepage.h"
#include "settings/pages/productivity/parlopage.h"
#include "features/ai/assistant/aicontroller.h"
#include "features/media/mediastate.h"
#include "settings/pages/productivity/timerpage.h"
#include "settings/pages/system/displayspage.h"
#include "settings/pages/tarvio/filespage.h"
#include "features/notes/parlostore.h"
#include "settings/pages/system/keepawakepage.h"
#include "platform/screens.h"
#include "features/system/keepawakestate.h"
#include "features/system/systemmodule.h"
#include "platform/clock.h"
#include "platform/settingspanes.h"
#include "island/state/appmodel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace tarvio {

namespace {

Q_LOGGING_CATEGORY(lcSettingsViews, "Settings")

} // namespace

struct SettingsViews {
    SettingsViews(AppModel& model, SystemModule& system, const TarvioDelegate::Platform& p,
                  std::function<void()> closeWindow)
        : hasWeatherSource(p.hasWeatherSource)
        , shell(model,
                {p.permissions, p.workspace, p.refreshCalendar, [] { QCoreApplication::quit(); }},
                settingsShellPages(model))
        , bindings(model)
        , alertSounds(model, p.fileChooser)
        , switches(bindings)
        , files(p.workspace, model.paths().dataFolder())
        , timer([&model] { return model.settings().language; })
        // The assistant's key store is the program's one store of secrets.
        , recognition(model.defaults(), QmlInstance<AIController>::get() ? &QmlInstance<AIController>::get()->keys() : nullptr)
        , sidebar(model, model.defaults(), {[this] { shell.openSupportPage(); }, [this] { shell.quit(); }, p.clipboard})
        , features(model, &switches, p.settingsPanes,
                   {// No desktop here asks for a device grant from a program: the pane opens.
                    [](const QString& kind) {
                        qCInfo(lcSettingsViews) << "no grant request for" << kind << "on this desktop";
                        return false;
                    },
                    [panes = p.settingsPanes, location = p.requestLocationPermission](const QString& kind) {
                        if (kind == QLatin1String("location") && location) {
                            location();
                            return;
                        }
                        const char* pane = kind == QLatin1String("bluetooth") ? "Bluetooth"
                                           : kind == QLatin1String("location") ? "LocationServices"
                                                                               : nullptr;
                        if (!pane || !panes || !panes->open(SettingsPanes::privacyPane(pane)))
                            qCInfo(lcSettingsViews) << "no settings pane for" << kind;
                    },
                    [this, &model, clock = p.clock, close = std::move(closeWindow)] {
                        if (close)
                            close();
                        if (clock)
                            tourTask.start(*clock, 0.2, [&model] { model.replayFeatureTour(); });
                        else
                            model.replayFeatureTour();
                    },
                    [this] { shell.setGuideOpen(true); }})
    {
        QObject::connect(&shell, &SettingsShell::permissionsChanged, &features, [this] { feedPermissions(); });
        // A card opening its page is a page pick like the sidebar's.
        QObject::connect(&features, &FeaturesPageModel::pageChosen, &shell, [this] { shell.setStatus({}); });
        feedPermissions();
        recognition.retryMedia = [media = p.media] {
            if (media)
                media->startMedia();
        };
        if (p.clock)
            caffeine = keepAwakePage(model, system, *p.clock);
        displays = std::make_unique<DisplaysPage>(DisplaysPage::Host{
            [screens = p.screens] { return screens ? screens->screens() : std::vector<ScreenInfo>(); },
            system.platform().brightness, [&model] { return model.settings().language; }});
        QObject::connect(&model, &AppModel::settingsChanged, displays.get(), &DisplaysPage::refresh);
        QObject::connect(&model, &AppModel::settingsChanged, &timer, &TimerPage::refresh);
        parlo = std::make_unique<ParloPage>(
            p.clock, ParloPage::Host{QmlInstance<ParloStore>::get(),
                                     [this] { bindings.tabBinding(IslandTab::parlo).set(true); },
                                     [&model] {
                                         if (model.islandHooks().closeSettingsWindow)
                                             model.islandHooks().closeSettingsWindow();
                                     },
                                     [&model] { model.toggleExpanded(IslandTab::parlo); },
                                     [&model] { return model.settings().language; }});
        QmlInstance<SettingsShell>::set(&shell);
        QmlInstance<SettingsBindings>::set(&bindings);
        QmlInstance<SettingsAlertSounds>::set(&alertSounds);
        QmlInstance<SettingsSidebarModel>::set(&sidebar);
        QmlInstance<FeaturesPageModel>::set(&features);
        QmlInstance<KeepAwakePage>::set(caffeine.get());
        QmlInstance<DisplaysPage>::set(displays.get());
        QmlInstance<ParloPage>::set(parlo.get());
        QmlInstance<FilesPage>::set(&files);
        QmlInstance<TimerPage>::set(&timer);
        QmlInstance<RecognitionServicePage>::set(&recognition);
    }
    static std::unique_ptr<KeepAwakePage> keepAwakePage(AppModel& model, SystemModule& system, Clock& clock)
    {
        KeepAwakeState& awake = system.keepAwakeState();
        auto page = std::make_unique<KeepAwakePage>(
            clock, KeepAwakePage::Host{[&awake] { return awake.isAwake(); }, [&awake] { return awake.awakeUntil(); },
                                       [&awake](const std::optional<QDateTime>& until, bool notify) {
                                           awake.startAwake(until, notify);
                                       },
                                       [&awake] { awake.stopAwake(); },
                                       [&model] { return model.settings().language; }});
        QObject::connect(&system, &SystemModule::keepAwakeChanged, page.get(), &KeepAwakePage::refresh);
        QObject::connect(&model, &AppModel::settingsChanged, page.get(), &KeepAwakePage::refresh);
        return page;
    }
    void feedPermissions()
    {
        PermissionState state = features.permissionState();
        state.cameraGranted = shell.cameraGranted();
        state.microphoneGranted = shell.microphoneGranted();
        state.bluetoothAuthorized = shell.bluetoothAuthorized();
        state.hasWeatherSource = hasWeatherSource && hasWeatherSource();
        features.setPermissionState(state);
    }
    std::function<bool()> hasWeatherSource;
    SettingsShell shell;
    SettingsBindings bindings;
    SettingsAlertSounds alertSounds;
    SettingsBindingsSwitches switches;
    FilesPage files;
    TimerPage timer;
    RecognitionServicePage recognition;
    SettingsSidebarModel sidebar;
    FeaturesPageModel features;
    ClockTask tourTask;
    std::unique_ptr<KeepAwakePage> caffeine;
    std::unique_ptr<DisplaysPage> displays;
    std::unique_ptr<ParloPage> parlo;
};

namespace {

void deleteSettingsWindow(SettingsWindow* window) { delete window; }
void deleteSettingsViews(SettingsViews* views) { delete views; }

} // namespace

void TarvioDelegate::showSettings()
{
    // The media-key interceptor starts here once there is one.
    if (m_model.isExpanded())
        m_model.toggleExpanded(std::nullopt);
    if (!m_settingsWindow) {
        m_settingsViews = {new SettingsViews(m_model, m_system, m_p,
                                             [this] {
                                                 if (m_settingsWindow)
                                                     m_settingsWindow->orderOut();
                                             }),
                            &deleteSettingsViews};
        m_settingsWindow = {new SettingsWindow(m_model, m_settingsViews->shell, m_p.windowServer,
                                                m_panel ? m_panel->engine() : nullptr, m_p.prepareEngine,
                                                QGuiApplication::primaryScreen()),
                            &deleteSettingsWindow};
    }
    m_settingsWindow->present(m_model.settings().showInDock);
}

void TarvioDelegate::arrangeHome()
{
    if (m_settingsWindow)
        m_settingsWindow->orderOut();
    m_model.setActiveTab(IslandTab::home);
    m_model.setCommandPaletteOpen(false);
    if (m_model.onLayoutChange)
        m_model.onLayoutChange();
    // Directly, not through the toggle: the grid opens even when the island
    // was closed, and whatever the hover state says.
    m_model.setExpanded(true);
    m_model.setHomeEditingRequested(true);
    if (m_panel) {
        m_panel->orderFront();
        if (m_p.windowServer)
            m_p.windowServer->activate(m_panel->winId());
    }
    updatePanelFrame(true);
}

} // namespace tarvio
