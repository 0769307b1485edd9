#include "app/gui/tarviodelegate.h"

#include "app/gui/appmodelisland.h"
#include "island/gestures/islandswipes.h"
#include "app/gui/islandpanel.h"
#include "app/gui/keyrouter.h"
#include "features/system/power/screenedgeglow.h"
#include "app/gui/traymenu.h"
#include "app/gui/watchdogthread.h"
#include "app/shell/islandfocus.h"
#include "app/shell/shortcuttext.h"
#include "app/shell/screenchoice.h"
#include "island/root/islandpreload.h"
#include "island/state/appmodel.h"
#include "island/state/onboarding.h"
#include "features/media/mediastate.h"
#include "features/system/audio/hudstate.h"
#include "features/system/keepawakestate.h"
#include "features/system/screenlockstate.h"
#include "features/system/systemalerts.h"
#include "features/system/systemmodule.h"
#include "features/windows/spacesservice.h"
#include "settings/settingswindow.h"
#include "settings/shortcutrecording.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QQmlEngine>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcShell, "Shell")

namespace tarvio {

TarvioDelegate::TarvioDelegate(AppModel& model, SystemModule& system, Platform platform, QStringList arguments)
    : m_model(model)
    , m_system(system)
    , m_p(std::move(platform))
    , m_arguments(std::move(arguments))
    , m_hotKeys(*m_p.hotKeys)
    , m_hotKeyCalls(std::move(m_p.areaHotKeys))
{
    addIslandHotKeys(m_hotKeyCalls, m_model,
                     {.openPalette = [this] { m_model.openPalette(); },
                      .openSettings = [this] { showSettings(); },
                      .islandHidden = [this] { return m_model.islandHidden(); },
                      .setIslandHidden = [this](bool hidden) { m_model.setIslandHidden(hidden); },
                      .hideIsland = [this] { m_model.hideIsland(); }});
    // Captures on the thread pool; while the list vouches that nothing
    // changed, a request keeps the snapshot and starts nothing.
    m_sampler = std::make_unique<WindowVisibilitySampler>(
        0.25, m_p.windowList, [this] { return m_panel ? m_panel->devicePixelRatio() : 1.0; },
        [clock = m_p.clock] { return clock->monotonicSeconds(); });
    m_capsLockWasOn = m_p.input && m_p.input->capsLockOn();
    if (m_p.statusItems) {
        m_trayMenu = std::make_unique<TrayMenu>(*m_p.statusItems, m_model, m_system.keepAwakeState());
        m_trayMenu->setOnCheckForUpdates(m_p.checkForUpdates);
    }
    KeyRouter::Context keys;
    keys.keyCode = m_p.keyCode;
    keys.islandWindow = [this]() -> QWindow* { return m_panel.get(); };
    keys.menusTracking = [this] { return m_trayMenu && m_trayMenu->menusTracking(); };
    keys.clipboard = m_p.clipboard;
    m_keys = std::make_unique<KeyRouter>(m_model, std::move(keys));
    // The window's owner closes it when an island tool opens over it.
    m_model.islandHooks().closeSettingsWindow = [this] {
        if (m_settingsWindow)
            m_settingsWindow->orderOut();
    };
}

TarvioDelegate::~TarvioDelegate()
{
    m_model.islandHooks().closeSettingsWindow = nullptr;
    applicationWillTerminate();
    // The watchdog goes before its thread.
    m_watchdog.reset();
    m_watchdogThread.reset();
}

IslandModule::Shell TarvioDelegate::islandShell(const QPointer<TarvioDelegate>& delegate)
{
    IslandModule::Shell shell;
    shell.mouseLocation = [&delegate]() -> std::optional<ScreenPoint> {
        if (!delegate)
            return std::nullopt;
        return delegate->pointer();
    };
    shell.islandSurfaceFrame = [&delegate]() -> std::optional<ScreenRect> {
        if (!delegate || !delegate->m_panel)
            return std::nullopt;
        return delegate->m_panel->surfaceFrame();
    };
    return shell;
}

void TarvioDelegate::applicationDidFinishLaunching()
{
    if (m_launched)
        return;
    m_launched = true;
    QPointer<TarvioDelegate> self(this);
    const TarvioSettings& s = m_model.settings();

    m_system.onBatteryScreenGlow = [self](BatteryScreenGlowPolicy::Tone tone) {
        if (self)
            self->showBatteryGlow(tone);
    };
    // The lock reaction sees the current value once, then every change.
    m_lastLockState = m_model.screenIsLocked();
    connect(&m_system.screenLockState(), &ScreenLockState::screenIsLockedChanged, this, [this] {
        const bool locked = m_model.screenIsLocked();
        if (locked == m_lastLockState)
            return;
        m_lastLockState = locked;
        screenLockChanged(locked);
    });
    screenLockChanged(m_lastLockState);
    // The model observes the power source itself (its battery reader); the
    // greeting's handwriting font comes with afterFirstFrame.

    // Regular (taskbar) or accessory, now and after every settings write.
    setActivationPolicy(s.showInDock);

    // The island window: made now, ordered in by the first placement. Its
    // view-models were published before (IslandModule).
    m_panel = std::make_unique<IslandPanel>(m_p.windowServer, [screens = m_p.screens] { return screens->space(); },
                                            m_p.engine.get());
    if (m_p.prepareEngine)
        m_p.prepareEngine(*m_panel->engine());
    m_panel->setSource(islandRootSource());
    installPanelHooks();
    m_swipes = std::make_unique<IslandSwipes>(
        m_model, m_p.spaces, m_p.scrolls,
        IslandSwipes::Hooks{[self] { return self ? self->pointer() : ScreenPoint{}; },
                            [self] { return self && self->m_panel ? self->m_panel->surfaceFrame() : ScreenRect{}; },
                            [clock = m_p.clock] { return clock->monotonicSeconds(); },
                            [media = m_p.media](const QString& command) {
                                if (media)
                                    media->musicCommand(command);
                            }});
    m_keyboard = std::make_unique<IslandKeyboard>(m_p.windowServer, *m_p.clock);
    // At once, before any pointer report can arm a close.
    connect(&m_model, &AppModel::expandedChanged, this, [this] {
        const ScreenPoint p = pointer();
        m_pointerHold.openChanged(m_model.isExpanded(), m_keyboard && m_keyboard->userAskedRecently(),
                                  m_panel && m_panel->surfaceFrame().contains(p.x, p.y));
    });
    // Queued: the window is placed and shown before it asks for the keyboard.
    connect(&m_model, &AppModel::expandedChanged, this, [this] { updateKeyboard(); }, Qt::QueuedConnection);
    connect(&m_model, &AppModel::commandPaletteChanged, this, [this] { updateKeyboard(); }, Qt::QueuedConnection);

    m_model.onLayoutChange = [self] {
        if (self)
            self->updatePanelFrame(!self->m_model.whatsNewOpen());
    };
    m_model.onSettingsChange = [self] {
        if (self)
            self->settingsChanged();
    };
    m_model.onOpenSettings = [self] {
        if (self)
            self->showSettings();
    };
    m_model.onArrangeHome = [self] {
        if (self)
            self->arrangeHome();
    };

    if (m_trayMenu) {
        m_trayMenu->setOnMenusClosed([self] {
            if (self)
                self->menusClosed();
        });
        m_trayMenu->setOnUserAct([self] {
            if (self)
                self->updateKeyboard(true);
        });
    }
    // The tray's icons come with the greeting, after the first frame.
    observeShortcutRecording();

    if (m_p.makeWatchdogClock)
        startWatchdog();
    // Input monitors: raw pointer events of every client, Caps Lock, desktop
    // switches, and the keys of our own windows.
    if (m_p.input) {
        m_p.input->setOnButtonPressed([self](InputMonitor::Button b) {
            if (!self || b == InputMonitor::Button::other)
                return;
            self->outsideClick();
            if (self && self->m_p.onPress)
                self->m_p.onPress();
        });
        m_p.input->setOnPointerMoved([self] {
            if (self)
                self->pointerEvent();
        });
    }
    if (m_p.observeSpaceChanges) {
        m_p.observeSpaceChanges([self] {
            if (!self)
                return;
            // As a task: the desktop's own change handlers run first.
            QMetaObject::invokeMethod(
                self.data(),
                [self] {
                    if (self)
                        self->activeSpaceChanged();
                },
                Qt::QueuedConnection);
        });
    }
    if (m_p.input) {
        m_p.input->setOnCapsLock([self](bool on) {
            if (!self || on == self->m_capsLockWasOn)
                return;
            self->m_capsLockWasOn = on;
            self->m_system.systemAlerts().showCapsLockHUD(on);
        });
        m_p.input->start();
    }
    m_keys->start();
    // After the pointer monitor: both read the same raw events.
    m_swipes->install(m_panel.get());

    updatePanelFrame(false);
    refreshVisibility();
    if (!m_rules.fullscreenHidden() && !m_model.screenIsLocked() && !m_rules.anyHidden()
        && !m_model.islandHidden())
        m_panel->orderFront();

    m_hotKeys.installHandler([self](std::uint32_t id) {
        if (self)
            self->dispatchHotKey(id);
    });
    const auto registerKeys = [self] {
        if (!self)
            return;
        self->m_hotKeysReady = true;
        self->syncGlobalHotKeys();
        self->syncEmergencyQuitHotKey();
    };
    // Grabbed with the greeting, in the turn of the event loop that shows
    // the first frame, unless the instance we replace still holds them.
    std::function<void()> grabKeys;
    if (m_p.whenPreviousInstanceEnded)
        m_p.whenPreviousInstanceEnded(registerKeys);
    else
        grabKeys = registerKeys;

    // The model started media with its own start.
    if (m_arguments.contains(QStringLiteral("--settings")))
        showSettings();
    // The greeting, the guide or tour, a tab asked for at launch, the hot
    // keys and the tray's icons come after the resting island's first frame, which then
    // loads none of their views. A window that is not on screen draws no frame; one that is gets
    // a little while to draw it.
    const auto greetAndOpen = [self, grabKeys] {
        if (!self || self->m_startShown || self->m_terminated)
            return;
        self->m_startShown = true;
        if (grabKeys)
            grabKeys();
        if (self->m_p.afterFirstFrame)
            self->m_p.afterFirstFrame();
        self->syncMenuBarItems();
        // Placed at once, as they were when they came before the first frame.
        self->m_placeAtOnce = true;
        self->greet();
        self->decideOnboarding();
        self->openStartTab(self->m_arguments);
        self->m_placeAtOnce = false;
    };
    if (m_panel->isVisible()) {
        m_panel->afterFirstFrame(greetAndOpen);
        QTimer::singleShot(2000, this, greetAndOpen);
    } else {
        greetAndOpen();
    }
    if (m_arguments.contains(QStringLiteral("--preview-charging-glow"))) {
        QPointer<SystemModule> system(&m_system);
        m_p.clock->after(5.0, [system] {
            if (system && !system->screenIsLocked() && system->onBatteryScreenGlow)
                system->onBatteryScreenGlow(BatteryScreenGlowPolicy::Tone::green);
        });
    }

    // With the pointer reported by events, the periodic pointer and
    // visibility check runs on the model's tick, and only while something
    // live needs it: the window list and the compositor tell their changes
    // themselves. Only without pointer events does the check need a 0.25 s
    // timer of its own.
    m_pointerEvents = m_p.input && m_p.input->available();
    m_listReportsChanges = !m_p.windowList || m_p.windowList->watchChanges([self] {
        if (self)
            self->windowListChanged();
    });
    m_model.onTick = [self] {
        if (!self)
            return false;
        if (self->m_panel)
            self->m_panel->followCompositor();
        if (self->m_pointerEvents) {
            // At rest the events alone say where the pointer is: no round
            // trip to the server on every tick.
            self->m_eventsPlacePointer = !self->pointerNeedsAsking();
            self->refreshPointerPosition(false);
            self->refreshVisibility();
            self->m_eventsPlacePointer = false;
        }
        return self->checksNeedTick();
    };
    if (!m_pointerEvents) {
        m_visibilityTimer.repeat(*m_p.clock, 0.25, [self] {
            if (!self)
                return;
            self->refreshPointerPosition(false);
            self->refreshVisibility();
        });
    }
    // Whatever the checks read: the next tick looks, and keeps ticking
    // while it is live.
    const auto resume = [self] {
        if (self)
            self->m_model.resumeTick();
    };
    for (auto signal : {&AppModel::expandedChanged, &AppModel::islandHiddenChanged, &AppModel::commandPaletteChanged,
                        &AppModel::previewsChanged, &AppModel::holdChanged, &AppModel::bannerChanged,
                        &AppModel::islandFlagsChanged, &AppModel::islandLayoutChanged, &AppModel::featuresChanged,
                        &AppModel::settingsChanged})
        connect(&m_model, signal, this, resume);
    connect(&m_system.hudState(), &HudState::hudChanged, this, resume);
    connect(&m_system.screenLockState(), &ScreenLockState::screenIsLockedChanged, this, resume);
    m_p.screens->setOnChange([self] {
        if (!self)
            return;
        if (self->m_p.displaysChanged)
            self->m_p.displaysChanged();
        self->updatePanelFrame(false);
        self->m_model.resumeTick();
    });
}

bool TarvioDelegate::checksNeedTick() const
{
    if (m_panel && !m_panel->compositorReported())
        return true;
    if (!m_pointerEvents)
        return false; // the visibility timer looks on its own
    return !m_listReportsChanges || pointerNeedsAsking();
}

void TarvioDelegate::windowListChanged()
{
    // One capture after a change, at the sampler's pace; a capture still
    // running may predate the change, so its end is waited for.
    if (m_listChangeTask.isActive())
        return;
    const double now = m_p.clock->monotonicSeconds();
    const double wait = m_sampler->capturing() ? 0.05 : std::max(m_sampler->nextStart() - now, 0.0);
    QPointer<TarvioDelegate> self(this);
    m_listChangeTask.start(*m_p.clock, wait, [self] {
        if (!self)
            return;
        if (self->m_sampler->capturing())
            return self->windowListChanged();
        self->refreshVisibility();
    });
}

void TarvioDelegate::startWatchdog()
{
    // Its own thread with its own clock.
    m_watchdogThread = std::make_unique<WatchdogThread>(m_p.makeWatchdogClock);
    RecoveryWatchdog::Hooks hooks;
    hooks.clock = m_watchdogThread->clock();
    // An answer queued on the main thread can run after the delegate (and
    // the watchdog's thread) are gone; it must then be dropped.
    QPointer<TarvioDelegate> self(this);
    hooks.postToWatchdog = [self](std::function<void()> fn) {
        if (self && self->m_watchdogThread)
            self->m_watchdogThread->post(std::move(fn));
    };
    hooks.postToMain = [](std::function<void()> fn) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
    };
    Relauncher* relauncher = m_p.relauncher;
    const std::string program = m_arguments.isEmpty() ? std::string("tarvio") : m_arguments.front().toStdString();
    hooks.relaunch = [relauncher, program] { return relauncher && relauncher->relaunch({program}); };
    hooks.endProcess = [] { ::_exit(1); };
    // The main loop tells the watchdog when it wakes: neither ticks while
    // the program rests. Without GLib's loop the watchdog pings the main
    // thread each second.
    m_mainLoopWakes = std::make_unique<MainLoopWakes>([this] {
        if (m_watchdog)
            m_watchdog->mainWoke();
    });
    if (m_mainLoopWakes->active())
        hooks.mainBusySeconds = [wakes = m_mainLoopWakes.get()] { return wakes->busySeconds(); };
    m_watchdog = std::make_unique<RecoveryWatchdog>(hooks);
    m_watchdog->start(m_model.settings().automaticRestartOnHang);
}

void TarvioDelegate::menusClosed()
{
    if (!m_panel)
        return;
    // The terminal takes the keyboard back once its service exists.
    const ScreenPoint p = pointer();
    const bool inside = m_panel->surfaceFrame().contains(p.x, p.y);
    if (m_pointerHold.passes(m_model.isExpanded(), inside))
        m_model.pointerChanged(inside, false, p);
}

void TarvioDelegate::syncMenuBarItems()
{
    if (m_trayMenu)
        m_trayMenu->sync();
}

void TarvioDelegate::greet()
{
    const auto greeting = launchGreeting(m_model.settings().greeting);
    if (!greeting)
        return;
    if (m_p.sounds)
        m_p.sounds->playNamed(greeting->sound);
    m_model.showBanner(greeting->banner, false);
}

void TarvioDelegate::decideOnboarding()
{
    QPointer<AppModel> model(&m_model);
    const auto decide = [model](bool trusted) {
        if (model)
            model->decideOnboarding(trusted);
    };
    if (m_p.permissions)
        m_p.permissions->readAccessibilityTrusted(decide);
    else
        decide(false);
}

void TarvioDelegate::handOver(const QStringList& options)
{
    updateKeyboard(true);
    if (options.contains(QStringLiteral("--settings")))
        showSettings();
    openStartTab(options);
    if (options.isEmpty()) {
        // A plain second start (a launcher): bring the island up.
        m_model.setIslandHidden(false);
        if (!m_model.isExpanded())
            m_model.toggleExpanded(std::nullopt);
    }
}

void TarvioDelegate::openStartTab(const QStringList& arguments)
{
    if (arguments.contains(QStringLiteral("--feature-tour"))) {
        m_model.replayFeatureTour();
        return;
    }
    if (m_model.onboardingOpen())
        return;
    for (const QString& arg : arguments) {
        if (!arg.startsWith(QLatin1String("--island-tab=")))
            continue;
        // Only the first argument with the prefix counts.
        const auto tab = startTabFromArgument(arg.mid(13));
        if (!tab)
            return;
        const bool quotaUsage = *tab == IslandTab::usage && m_model.banner() && m_model.banner()->isAIQuota;
        if (!m_model.visibleTabs().contains(*tab) && !quotaUsage) {
            // Refused before anything is cleared, so an open panel stays as it was.
            m_model.toggleExpanded(*tab);
            return;
        }
        m_model.setBanner(std::nullopt);
        m_model.onboarding().setWhatsNewOpen(false);
        m_model.setTransientInteraction(false);
        m_model.setExpanded(false);
        // Asked for by name: the panel is the user's, keyboard included.
        if (m_keyboard)
            m_keyboard->noteUserAct();
        m_model.toggleExpanded(*tab);
        return;
    }
}

void TarvioDelegate::applicationWillTerminate()
{
    if (!m_launched || m_terminated)
        return;
    m_terminated = true;
    if (m_swipes)
        m_swipes->remove();
    m_visibilityTimer.cancel();
    m_listChangeTask.cancel();
    m_sampler->cancel();
    // A record held back by a slider drag is stored before the file is.
    m_model.flushSettingsWrite();
    m_model.save();
    m_model.keepContentUntilExit();
    stopBatteryGlow();
    m_system.onBatteryScreenGlow = nullptr;
    if (m_watchdog)
        m_watchdog->stop();
    cancelFrameAnimation();
    if (m_model.isAwake())
        m_system.keepAwakeState().stopAwake();
    m_keys->stop();
    if (m_p.input)
        m_p.input->stop();
    m_hotKeys.removeAll();
}

void TarvioDelegate::screenLockChanged(bool locked)
{
    if (locked)
        stopBatteryGlow();
    if (m_p.screenLockChanged)
        m_p.screenLockChanged(locked);
}

std::optional<ScreenInfo> TarvioDelegate::chosenScreen(std::vector<ScreenInfo>* all) const
{
    std::vector<ScreenInfo> screens = m_p.screens->screens();
    const auto index = chooseScreen(screens, m_model.settings().displayID);
    std::optional<ScreenInfo> out;
    if (index)
        out = screens[*index];
    if (all)
        *all = std::move(screens);
    return out;
}

ScreenPoint TarvioDelegate::pointer() const
{
    const QPointF p = !m_p.input ? QPointF() : m_eventsPlacePointer ? m_p.input->knownPointer() : m_p.input->pointer();
    return m_p.screens->space().pointFromQt(p);
}

bool TarvioDelegate::pointerNeedsAsking() const
{
    if (!m_panel)
        return true;
    const std::optional<ScreenInfo> screen = chosenScreen();
    return tarvio::pointerNeedsAsking(islandFlags(m_model), m_panel->isVisible(), m_rules.anyHidden(),
                                      !screen || NotchGeometry(*screen).hasNotch, m_model.settings().hideUntilHover);
}

void TarvioDelegate::refreshVisibility()
{
    if (!m_panel)
        return;
    const TarvioSettings& s = m_model.settings();
    VisibilityInput in;
    in.island = islandFlags(m_model);
    if (const auto screen = chosenScreen(&in.screens))
        in.geometry = NotchGeometry(*screen);
    in.displayID = s.displayID;
    in.hideDuringScreenCapture = s.hideDuringScreenCapture;
    in.hideDuringScreenMirroring = s.hideDuringScreenMirroring;
    in.hideInFullscreen = s.hideInFullscreen;
    in.revealInFullscreen = s.revealInFullscreen;
    in.fullscreenHideMode = s.fullscreenHideMode;
    in.hideWhenMenuOverlaps = s.hideWhenMenuOverlaps;
    in.hideUntilHover = s.hideUntilHover;
    in.hoverCloseDelay = s.hoverCloseDelay;
    in.pointer = pointer();
    in.surfaceFrame = m_panel->surfaceFrame();
    in.ownPid = m_p.ownPid;
    in.snapshot = &m_sampler->snapshot();
    in.now = m_p.clock->monotonicSeconds();
    in.snapPalettePresenting = m_p.snapPalettePresenting && m_p.snapPalettePresenting();
    applyVisibility(m_rules.refresh(in));
    // Hidden, say, the pointer has to be asked for again.
    if (checksNeedTick())
        m_model.resumeTick();
}

void TarvioDelegate::snapPaletteChanged()
{
    if (m_p.snapPalettePresenting && m_p.snapPalettePresenting()) {
        m_model.pointerChanged(false, false, std::nullopt);
        m_system.hudState().hudPointerChanged(false);
    }
    refreshVisibility();
    // Placement orders the window back in once the palette is gone.
    updatePanelFrame(false);
}

void TarvioDelegate::applyVisibility(const std::vector<VisibilityAction>& actions)
{
    QPointer<TarvioDelegate> self(this);
    for (const VisibilityAction& a : actions) {
        switch (a.kind) {
        case VisibilityAction::OrderOut:
            m_panel->orderOut();
            break;
        case VisibilityAction::Collapse:
            collapseIsland();
            break;
        case VisibilityAction::SetCaptureExcluded:
            // X11 cannot keep a window out of captures; the flag is all there is.
            break;
        case VisibilityAction::RequestSample:
            m_sampler->request(m_p.clock->monotonicSeconds(), [self] {
                if (self)
                    self->refreshVisibility();
            });
            break;
        case VisibilityAction::SetNotchApproach:
            m_model.setNotchApproach(a.flag);
            break;
        case VisibilityAction::UpdatePanelFrame:
            updatePanelFrame(a.flag);
            break;
        case VisibilityAction::PointerChanged:
            m_model.pointerChanged(a.flag, a.fromTopEdge, a.at);
            break;
        case VisibilityAction::HudPointerChanged:
            m_system.hudState().hudPointerChanged(a.flag);
            break;
        case VisibilityAction::SetLevel:
            m_panel->setLevel(a.level);
            break;
        }
    }
}

void TarvioDelegate::collapseIsland()
{
    if (m_model.isExpanded())
        m_model.toggleExpanded(std::optional<IslandTab>());
    m_model.setTransientInteraction(false);
    if (m_panel)
        m_panel->orderOut();
}

void TarvioDelegate::refreshPointerPosition(bool recordActivity)
{
    if (!m_panel)
        return;
    const ScreenPoint p = pointer();
    const bool inside = m_panel->surfaceFrame().contains(p.x, p.y);
    if (m_pointerHold.passes(m_model.isExpanded(), inside))
        m_model.pointerMoved(inside, p, recordActivity);
}

void TarvioDelegate::pointerEvent()
{
    const double now = m_p.clock->monotonicSeconds();
    if (now - m_lastPointerRefresh < 0.025)
        return;
    m_lastPointerRefresh = now;
    refreshPointerPosition(true);
    refreshVisibility();
}

void TarvioDelegate::outsideClick()
{
    if (!m_panel)
        return;
    const ScreenPoint p = pointer();
    OutsideClickInput in;
    in.onSurface = m_panel->surfaceFrame().contains(p.x, p.y);
    in.expanded = m_model.isExpanded();
    in.pinned = m_model.isPinned();
    in.transientInteraction = m_model.transientInteraction();
    switch (outsideClickAction(in)) {
    case OutsideClickAction::none:
        break;
    case OutsideClickAction::noteUserAct:
        updateKeyboard(true);
        break;
    case OutsideClickAction::closePanel:
        m_model.toggleExpanded(std::nullopt);
        break;
    }
}

void TarvioDelegate::activeSpaceChanged()
{
    if (m_panel && m_p.windowServer && m_panel->isVisible())
        m_p.windowServer->configureOverlay(m_panel->winId());
    m_rules.forgetFullscreenPointer();
    m_sampler->invalidate();
    cancelFrameAnimation();
    updatePanelFrame(false);
    QPointer<TarvioDelegate> self(this);
    m_sampler->request(m_p.clock->monotonicSeconds(), [self] {
        if (self)
            self->refreshVisibility();
    });
    m_system.systemAlerts().showSpaceChangeAlert(false);
}

void TarvioDelegate::settingsChanged()
{
    setActivationPolicy(m_model.settings().showInDock);
    syncMenuBarItems();
    syncEmergencyQuitHotKey();
    syncGlobalHotKeys();
    if (m_watchdog)
        m_watchdog->setEnabled(m_model.settings().automaticRestartOnHang);
}

void TarvioDelegate::syncGlobalHotKeys()
{
    if (!m_hotKeysReady)
        return;
    const QStringList before = m_hotKeys.failures();
    const QStringList failures = m_hotKeys.syncGlobal(m_model.settings());
    if (failures != before || !m_hotKeys.recording())
        m_model.setGlobalShortcutFailures(failures);
}

void TarvioDelegate::syncEmergencyQuitHotKey()
{
    if (m_hotKeysReady)
        m_hotKeys.syncEmergencyQuit(m_model.settings());
}

void TarvioDelegate::setShortcutRecording(bool recording)
{
    m_hotKeys.setRecording(recording);
    syncEmergencyQuitHotKey();
    syncGlobalHotKeys();
}

void TarvioDelegate::updateKeyboard(bool userAct)
{
    if (!m_keyboard)
        return;
    if (userAct)
        m_keyboard->noteUserAct();
    m_keyboard->update(m_panel && m_panel->isVisible() ? m_panel->winId() : 0, m_model.isExpanded(),
                       m_model.commandPaletteOpen());
}

void TarvioDelegate::dispatchHotKey(std::uint32_t id)
{
    updateKeyboard(true);
    if (id == GlobalHotKeys::emergencyQuitId) {
        // Checked again: the key may still be held after the setting went off.
        if (m_model.settings().emergencyQuitShortcut)
            QCoreApplication::quit();
        return;
    }
    const auto action = GlobalHotKeys::actionFor(id);
    if (!action)
        return;
    if (!m_hotKeyCalls.run(*action) && isWindowSnap(*action))
        qCInfo(lcShell) << "hot key" << id << "ignored: window snapping is not available";
}

void TarvioDelegate::setActivationPolicy(bool regular)
{
    // Linux has no Dock: the settings window's taskbar entry stands for it.
    m_showInDock = regular;
    if (m_settingsWindow && m_settingsWindow->isVisible() && m_p.windowServer)
        m_p.windowServer->setInTaskbar(m_settingsWindow->winId(), regular);
}

void TarvioDelegate::observeShortcutRecording()
{
    // Direct: the keys are withdrawn before the recorder's start returns.
    connect(&ShortcutRecordingNotice::instance(), &ShortcutRecordingNotice::changed, this,
            [this](bool recording) { setShortcutRecording(recording); });
}

void TarvioDelegate::cancelFrameAnimation()
{
    if (m_frameMover)
        m_frameMover->cancel();
}

void TarvioDelegate::showBatteryGlow(BatteryScreenGlowPolicy::Tone tone)
{
    if (m_model.screenIsLocked())
        return;
    const auto screen = chosenScreen();
    if (!screen)
        return;
    if (!m_batteryGlow)
        m_batteryGlow = std::make_unique<ScreenEdgeGlow>(*m_p.clock, m_p.windowServer);
    m_batteryGlow->show(*screen, tone, m_model.settings().reduceMotion);
}

void TarvioDelegate::stopBatteryGlow()
{
    if (m_batteryGlow)
        m_batteryGlow->stop();
}

} // namespace tarvio
