#include "app/gui/tarviodelegate.h"

#include "app/gui/islandpanel.h"
#include "features/info/weather.h"
#include "settings/controls/alertsoundrow.h"
#include "settings/controls/settingsbindings.h"
#include "features/clipboard/clipboardhistory.h"
#include "platform/systeminfo.h"
#include "settings/settingsdataqml.h"
#include "settings/settingsqml.h"
#include "settings/settingswindow.h"
#include "settings/settingswiring.h"
#include "settings/pages/settingspagesqml.h"
#include "settings/pages/islandpagesqml.h"
#include "settings/pages/media/recognitionservicepage.h"
#include "settings/pages/productivity/parlopage.h"
#include "features/ai/assistant/aicontroller.h"
#include "features/media/mediastate.h"
#include "settings/pages/productivity/timerpage.h"
#include "settings/pages/system/displayspage.h"
#include "settings/pages/tarvio/filespage.h"
#include "settings/pages/media/calendarpage.h"
#include "settings/pages/media/weatherpage.h"
#include "features/info/activity.h"
#include "features/notes/parlostore.h"
#include "settings/pages/system/keepawakepage.h"
#include "platform/screens.h"
#include "features/system/keepawakestate.h"
#include "features/system/systemmodule.h"
#include "features/system/camera/lockcameracapture.h"
#include "features/system/display/screencapturelauncher.h"
#include "features/system/qml/cameraphotogallery.h"
#include "platform/clock.h"
#include "platform/settingspanes.h"
#include "island/state/appmodel.h"
#include "features/system/batteryalerts.h"
#include "features/system/audio/hudstate.h"
#include "features/system/camerastate.h"
#include "features/system/audio/microphones.h"
#include "features/system/screenlockstate.h"
#include "island/state/onboarding.h"
#include "features/system/systemalerts.h"
#include "features/system/systemmodule.h"
#include "features/system/camera/lockcameracapture.h"
#include "features/system/display/screencapturelauncher.h"
#include "features/system/qml/cameraphotogallery.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace tarvio {

namespace {

Q_LOGGING_CATEGORY(lcSettingsViews, "Settings")

} // namespace

struct SettingsViews {
    SettingsViews(AppModel& model, SystemModule& system, const TarvioDelegate::Platform& p,
                  std::function<void()> closeWindow, std::function<void()> greenGlow)
        : hasWeatherSource(p.hasWeatherSource)
        , shell(model,
                {p.permissions, p.workspace, p.refreshCalendar, [] { QCoreApplication::quit(); }},
                settingsShellPages(model))
        , bindings(model)
        , alertSounds(model, p.fileChooser)
        , data(model, shell, dataServices(model, p, closeWindow))
        , systemPages(model, systemPreviews(system, p, std::move(greenGlow)))
        , permissionsPage(shell, permissionServices(model, system, p, closeWindow))
        , extended(model, {[&model] { model.openIslandTool(IslandTab::terminal); },
                           [activity = p.activity] {
                               if (activity)
                                   activity->clear();
                           }})
        , switches(bindings)
        , files(p.fileManager, model.paths().dataFolder())
        , weather({p.weather, p.locationGranted, [&model] { return model.settings().language; }})
        , calendar({p.calendar, p.openCalendar, p.previewMeetingAlert,
                    [] { return QLocale::system(); }})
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
        QmlInstance<SettingsDataActions>::set(&data);
        QmlInstance<SystemPagesModel>::set(&systemPages);
        QmlInstance<PermissionsPageModel>::set(&permissionsPage);
        QmlInstance<ExtendedSettingsModel>::set(&extended);
        QObject::connect(&system.camera(), &CameraState::cameraChanged, &systemPages,
                         [this] { systemPages.notifyCameraChanged(); });
        QObject::connect(&system.microphoneMute(), &MicrophoneMute::devicesChanged, &permissionsPage,
                         [this] { permissionsPage.notifyChanged(); });
        QmlInstance<SettingsSidebarModel>::set(&sidebar);
        QmlInstance<FeaturesPageModel>::set(&features);
        QmlInstance<GeneralPageModel>::set(&general);
        QmlInstance<BehaviorPageModel>::set(&behavior);
        QmlInstance<TabsPageModel>::set(&tabs);
        QmlInstance<HomePageModel>::set(&home);
        QmlInstance<AppearancePageModel>::set(&appearance);
        QmlInstance<KeepAwakePage>::set(caffeine.get());
        QmlInstance<DisplaysPage>::set(displays.get());
        QmlInstance<ParloPage>::set(parlo.get());
        QmlInstance<FilesPage>::set(&files);
        QmlInstance<WeatherPage>::set(&weather);
        QmlInstance<CalendarPage>::set(&calendar);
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
    static SettingsDataActions::Services dataServices(AppModel& model, const TarvioDelegate::Platform& p,
                                                      const std::function<void()>& closeWindow)
    {
        SettingsDataActions::Services s;
        s.chooser = p.fileChooser;
        s.permissions = p.permissions;
        s.workspace = p.workspace;
        s.system = SystemInfo::current();
        s.exporter.settings = [&model] { return model.settings(); };
        s.exporter.content = [&model] { return model.content(); };
        s.exporter.stores = p.backupStores;
        s.importer.stores = p.backupStores;
        s.importer.restoreContent = [&model, clipboard = p.clipboard](const TarvioSettings& settings, QList<Clip> clips,
                                                                     QList<ShelfItem> shelf, QList<QuickNote> notes) {
            model.restoreBackup(settings, {std::move(clips), std::move(shelf), std::move(notes)});
            // The imported history keeps the limit and the retention.
            if (clipboard)
                clipboard->trimClips();
        };
        s.importer.alertSoundsFolder = model.paths().alertSoundsFolder();
        s.importer.dataFolder = model.paths().dataFolder();
        s.calendarNeedsPermission = p.calendarNeedsPermission;
        s.locationGranted = p.locationGranted;
        s.closeWindow = closeWindow;
        s.site = SettingsDataActions::buildSite();
        s.supportMail = SettingsDataActions::buildSupportMail();
        return s;
    }

    static SystemPagesModel::Previews systemPreviews(SystemModule& system, const TarvioDelegate::Platform& p,
                                                     std::function<void()> greenGlow)
    {
        SystemPagesModel::Previews s;
        s.volume = [&system] { system.hudState().previewVolumeHUD(); };
        s.brightness = [&system] { system.hudState().previewBrightnessHUD(); };
        s.spaceChange = [&system] { system.systemAlerts().showSpaceChangeAlert(true); };
        s.battery = [&system] { system.batteryAlerts().previewBatteryAlert(); };
        s.camera = [&system] { system.systemAlerts().previewCameraAlert(); };
        s.greenGlow = std::move(greenGlow);
        s.lockIsland = [&system](bool locked) { system.screenLockState().previewScreenLockIsland(locked); };
        s.lockSound = [&system](bool locked) { system.screenLockState().previewScreenLockSound(locked); };
        s.lockScreen = [&system] { system.screenLockState().lockScreen(); };
        s.cameraInUse = [&system] { return system.camera().cameraInUse(); };
        s.biometrics = p.biometrics;
        s.capture = p.capture;
        s.openSystemCapture = [&system](bool video) {
            system.screenCapture().openSystemCapture(video ? ScreenCapture::Mode::video : ScreenCapture::Mode::screenshot);
        };
        s.openCameraPhotos = [&system] { system.gallery().show(); };
        s.takeLockPhoto = [&system] { system.lockPhoto().capture(); };
        if (Permissions* permissions = p.permissions)
            s.cameraAccess = [permissions](std::function<void(bool)> done) {
                permissions->readDeviceAuthorized(Permissions::Device::camera, std::move(done));
            };
        return s;
    }

    static PermissionsPageModel::Services permissionServices(AppModel& model, SystemModule& system,
                                                             const TarvioDelegate::Platform& p,
                                                             const std::function<void()>& closeWindow)
    {
        PermissionsPageModel::Services s;
        s.permissions = p.permissions;
        s.panes = p.settingsPanes;
        s.locationGranted = p.locationGranted;
        s.calendarNeedsPermission = p.calendarNeedsPermission;
        s.requestLocation = p.requestLocationPermission;
        s.microphones = [&system] {
            std::vector<PermissionsPageModel::Microphone> out;
            for (const InputDevice& d : system.microphoneMute().devices())
                out.push_back({d.name, d.muted});
            return out;
        };
        s.toggleMicrophone = [&system] { system.microphoneMute().toggleMicrophone(); };
        s.lockScreen = [&system] { system.screenLockState().lockScreen(); };
        s.closeWindow = closeWindow;
        s.beginGuide = [&model] { model.onboarding().beginPermissionGuide(); };
        return s;
    }

    std::function<bool()> hasWeatherSource;
    SettingsShell shell;
    SettingsBindings bindings;
    SettingsAlertSounds alertSounds;
    SettingsDataActions data;
    SystemPagesModel systemPages;
    PermissionsPageModel permissionsPage;
    ExtendedSettingsModel extended;
    SettingsBindingsSwitches switches;
    FilesPage files;
    WeatherPage weather;
    CalendarPage calendar;
    TimerPage timer;
    RecognitionServicePage recognition;
    SettingsSidebarModel sidebar;
    FeaturesPageModel features;
    GeneralPageModel general;
    BehaviorPageModel behavior;
    TabsPageModel tabs;
    HomePageModel home;
    AppearancePageModel appearance;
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
                                             },
                                             [this] { showBatteryGlow(BatteryScreenGlowPolicy::Tone::green); }),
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
