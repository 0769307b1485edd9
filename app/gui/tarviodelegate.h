#pragma once

#include "app/shell/globalhotkeys.h"
#include "app/shell/islandfocus.h"
#include "app/shell/recoverywatchdog.h"
#include "app/shell/visibilityrules.h"
#include "app/shell/windowsampler.h"
#include "features/system/batterystatus.h"
#include "island/islandmodule.h"
#include "island/state/appmodel.h"
#include "platform/clock.h"
#include "platform/frameticks.h"
#include "platform/hotkeys.h"
#include "platform/inputmonitor.h"
#include "platform/loginitem.h"
#include "platform/permissions.h"
#include "platform/relauncher.h"
#include "platform/screens.h"
#include "platform/soundplayer.h"
#include "platform/statusitems.h"
#include "platform/windowlist.h"
#include "platform/windowserver.h"
#include "settings/pages/settingsbackupstores.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <set>

class QKeyEvent;
class QQmlEngine;

namespace tarvio {

class Biometrics;
class ScreenCapture;
class ScrollMonitor;

class AppModel;
class MediaState;
class HomeWeather;
class HomeCalendar;
class ActivityService;
class FileManager;
class SystemModule;
class FileChooser;
class IslandPanel;
class Workspace;
class FileShelf;
class ClipboardHistory;
class SettingsPanes;
class KeyRouter;
class SpacesService;
class TrayMenu;
class WatchdogThread;
class MainLoopWakes;

// The application delegate: builds the island window and the shell's
// machinery at launch, routes the pointer, decides placement and
// visibility, and releases everything at quit.
class TarvioDelegate final : public QObject {
    Q_OBJECT
public:
    struct Platform {
        Clock* clock = nullptr;
        FrameTicks* frameTicks = nullptr; // the island's display frames; the clock ticks without
        Screens* screens = nullptr;
        WindowServer* windowServer = nullptr;
        std::shared_ptr<WindowList> windowList; // shared with capture threads
        InputMonitor* input = nullptr;
        HotKeys* hotKeys = nullptr;
        StatusItems* statusItems = nullptr;
        Relauncher* relauncher = nullptr;
        std::int32_t ownPid = 0;
        // When set, hot keys wait for the instance we replace: this calls
        // back once it has ended.
        std::function<void(std::function<void()>)> whenPreviousInstanceEnded;
        // Gives the island's QML engine its modules before the first load.
        std::function<void(QQmlEngine&)> prepareEngine;
        // The island window's engine, when start-up made it early; else the
        // window makes its own.
        std::shared_ptr<QQmlEngine> engine;
        // Once the resting island's first frame is on screen (or when it
        // cannot come), before the greeting: what start-up held back.
        std::function<void()> afterFirstFrame;
        SoundPlayer* sounds = nullptr; // the greeting's sound
        LoginItem* loginItem = nullptr; // the General page's launch at login
        HomeWeather* weather = nullptr; // the Home and Weather pages' city and unit
        HomeCalendar* calendar = nullptr; // the Calendar page's sources and next event
        std::function<void()> openCalendar; // the desktop's calendar application
        std::function<void()> previewMeetingAlert; // the Calendar page's full-screen preview
        ActivityService* activity = nullptr; // the Activity page's "Delete"
        FileManager* fileManager = nullptr; // the Files & notes page's "Show"
        Permissions* permissions = nullptr; // the accessibility and device grants
        FileChooser* fileChooser = nullptr; // the settings' alert-sound files
        Workspace* workspace = nullptr;     // the settings' project pages
        std::function<void()> refreshCalendar; // the settings' calendar access
        // The weather's place: a city or the position (the Features page's suggestion).
        std::function<bool()> hasWeatherSource;
        std::function<void()> requestLocationPermission;
        // The settings backup's stores, and the grants the diagnostics
        // report reads beyond the permissions.
        SettingsBackupStores backupStores;
        std::function<bool()> calendarNeedsPermission;
        std::function<bool()> locationGranted;
        Biometrics* biometrics = nullptr; // the Lock Screen page's fingerprint check
        ScreenCapture* capture = nullptr; // the Capture & files page's tools
        FileShelf* shelf = nullptr;         // where files dropped or chosen go
        ClipboardHistory* clipboard = nullptr; // the digit keys copy from it
        SettingsPanes* settingsPanes = nullptr; // the desktop's panes the Features page and the permission guide open
        // The macOS key code of a key press, for the island's own keys.
        std::function<std::optional<quint32>(const QKeyEvent&)> keyCode;
        // Makes the recovery watchdog's clock, on the watchdog's thread;
        // without it there is no watchdog.
        std::function<std::unique_ptr<Clock>()> makeWatchdogClock;
        SpacesService* spaces = nullptr; // previous and next Space
        ScrollMonitor* scrolls = nullptr; // swipes over the notch from other windows
        // Installs the handler of desktop (Space) switches.
        std::function<void(std::function<void()>)> observeSpaceChanges;
        MediaState* media = nullptr; // the swipes' next and previous track
        // Also told of every left or right press anywhere (the click ripples).
        std::function<void()> onPress;
        // The tray's "Check for updates…"; disabled without it.
        std::function<void()> checkForUpdates;
        // The areas' entries of the global hot keys (the Pomodoro, the Space
        // keys); the island's own are added by the delegate.
        HotKeyTable areaHotKeys;
        // Told when the display configuration changes and when the screen
        // locks or unlocks (the window drag ends, Spaces are re-read or stop).
        std::function<void()> displaysChanged;
        std::function<void(bool locked)> screenLockChanged;
        // True while the window-layout palette shows: the island stays out.
        std::function<bool()> snapPalettePresenting;
    };

    TarvioDelegate(AppModel& model, SystemModule& system, Platform platform, QStringList arguments);
    ~TarvioDelegate() override;

    // What the island's view-models ask of the window, answered while
    // `delegate` points at one; `delegate` must outlive the answers.
    static IslandModule::Shell islandShell(const QPointer<TarvioDelegate>& delegate);

    void applicationDidFinishLaunching();
    void applicationWillTerminate();

    void updatePanelFrame(bool animated);
    void refreshVisibility();
    // The layout palette came or went: the pointer leaves the island and
    // the window follows the palette.
    void snapPaletteChanged();
    void refreshPointerPosition(bool recordActivity);
    void activeSpaceChanged();
    void syncMenuBarItems();
    void syncGlobalHotKeys();
    void syncEmergencyQuitHotKey();
    void setShortcutRecording(bool recording);
    void dispatchHotKey(std::uint32_t id);

    void showSettings();
    void arrangeHome();
    // Options of a later launch, handed over by the single instance.
    void handOver(const QStringList& options);

    IslandPanel* panel() const { return m_panel.get(); }
    // True once the launch's greeting and start tab have been shown (after
    // the island's first frame).
    bool startShown() const { return m_startShown; }
    const VisibilityRules& visibility() const { return m_rules; }

private:
    void pointerEvent();
    void menusClosed();
    void startWatchdog();
    void screenLockChanged(bool locked);
    void showBatteryGlow(BatteryScreenGlowPolicy::Tone tone);
    void stopBatteryGlow();
    void greet();
    void setActivationPolicy(bool regular);
    void observeShortcutRecording();
    void cancelFrameAnimation();
    void decideOnboarding();
    void openStartTab(const QStringList& arguments);
    void outsideClick();
    void settingsChanged();
    void applyVisibility(const std::vector<VisibilityAction>& actions);
    void collapseIsland();
    std::optional<ScreenInfo> chosenScreen(std::vector<ScreenInfo>* all = nullptr) const;
    ScreenPoint pointer() const;
    bool pointerNeedsAsking() const;
    // Whether the periodic checks need the model's next tick.
    bool checksNeedTick() const;
    void windowListChanged();

    AppModel& m_model;
    SystemModule& m_system;
    Platform m_p;
    QStringList m_arguments;

    std::unique_ptr<class IslandSwipes> m_swipes;
    std::unique_ptr<IslandPanel> m_panel;
    VisibilityRules m_rules;
    std::unique_ptr<WindowVisibilitySampler> m_sampler;
    GlobalHotKeys m_hotKeys;
    HotKeyTable m_hotKeyCalls;
    std::unique_ptr<WatchdogThread> m_watchdogThread;
    std::unique_ptr<MainLoopWakes> m_mainLoopWakes;
    std::unique_ptr<RecoveryWatchdog> m_watchdog;
    std::unique_ptr<TrayMenu> m_trayMenu;
    std::unique_ptr<KeyRouter> m_keys;
    ClockTask m_visibilityTimer;
    ClockTask m_listChangeTask;
    bool m_pointerEvents = false;
    bool m_listReportsChanges = false;
    double m_lastPointerRefresh = -1e300;
    // Set only during the tick's pointer check, while the events alone may place the pointer.
    bool m_eventsPlacePointer = false;
    bool m_panelWasExpanded = false;
    bool m_capsLockWasOn = false;
    bool m_launched = false;
    bool m_startShown = false;
    bool m_placeAtOnce = false;
    bool m_terminated = false;
    bool m_hotKeysReady = false;
    bool m_lastLockState = false;
    bool m_showInDock = false;
    std::unique_ptr<class ScreenEdgeGlow> m_batteryGlow;
    // The island window's keyboard: taken when the user opens the panel.
    std::unique_ptr<class IslandKeyboard> m_keyboard;
    PointerAwayHold m_pointerHold;
    void updateKeyboard(bool userAct = false);

    // -- placement (tarviodelegateplacement.cpp) --
    // Connects the island window's drop and surface hooks to the model.
    void installPanelHooks();
    // Moves the island window and its surface; made with the window.
    std::unique_ptr<class PanelFrameMover> m_frameMover;
    // -- end of placement --

    // -- settings window (tarviodelegatesettings.cpp) --
    // Created on first use, kept until the delegate goes (closing hides it).
    // A plain deleter so this header needs no window type.
    // The window's view-models, made with it (and outliving it) and published to its views.
    std::unique_ptr<struct SettingsViews, void (*)(SettingsViews*)> m_settingsViews{nullptr, nullptr};
    std::unique_ptr<class SettingsWindow, void (*)(SettingsWindow*)> m_settingsWindow{nullptr, nullptr};
    // -- end of settings window --
};

} // namespace tarvio
