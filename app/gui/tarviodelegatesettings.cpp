#include "app/gui/tarviodelegate.h"

#include "app/gui/islandpanel.h"
#include "features/info/weather.h"
#include "settings/controls/alertsoundrow.h"
#include "settings/controls/settingsbindings.h"
#include "settings/settingsqml.h"
#include "settings/settingswindow.h"
#include "settings/settingswiring.h"
#include "settings/pages/settingspagesqml.h"
#include "settings/pages/islandpagesqml.h"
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
    SettingsViews(AppModel& model, const TarvioDelegate::Platform& p, std::function<void()> closeWindow)
        : hasWeatherSource(p.hasWeatherSource)
        , shell(model,
                {p.permissions, p.workspace, p.refreshCalendar, [] { QCoreApplication::quit(); }},
                settingsShellPages(model))
        , bindings(model)
        , alertSounds(model, p.fileChooser)
        , switches(bindings)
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
        , general(model, {p.loginItem, p.sounds, [this](const QString& status) { shell.setStatus(status); }})
        , behavior(model, p.screens)
        , tabs(model)
        , home(model, p.weather)
        , appearance(model)
    {
        QObject::connect(&shell, &SettingsShell::permissionsChanged, &features, [this] { feedPermissions(); });
        // A city typed or the position granted ends the weather suggestion.
        if (p.weather)
            QObject::connect(p.weather, &HomeWeather::changed, &features, [this] { feedPermissions(); });
        // A card opening its page is a page pick like the sidebar's.
        QObject::connect(&features, &FeaturesPageModel::pageChosen, &shell, [this] { shell.setStatus({}); });
        feedPermissions();
        QmlInstance<SettingsShell>::set(&shell);
        QmlInstance<SettingsBindings>::set(&bindings);
        QmlInstance<SettingsAlertSounds>::set(&alertSounds);
        QmlInstance<SettingsSidebarModel>::set(&sidebar);
        QmlInstance<FeaturesPageModel>::set(&features);
        QmlInstance<GeneralPageModel>::set(&general);
        QmlInstance<BehaviorPageModel>::set(&behavior);
        QmlInstance<TabsPageModel>::set(&tabs);
        QmlInstance<HomePageModel>::set(&home);
        QmlInstance<AppearancePageModel>::set(&appearance);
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
    SettingsSidebarModel sidebar;
    FeaturesPageModel features;
    GeneralPageModel general;
    BehaviorPageModel behavior;
    TabsPageModel tabs;
    HomePageModel home;
    AppearancePageModel appearance;
    ClockTask tourTask;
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
        m_settingsViews = {new SettingsViews(m_model, m_p,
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
