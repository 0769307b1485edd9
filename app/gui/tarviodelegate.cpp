#include "app/gui/tarviodelegate.h"

#include "app/gui/firststartcard.h"
#include "app/gui/islandpanel.h"
#include "app/gui/screenedgeglow.h"
#include "app/gui/settingswindow.h"
#include "app/shell/islandfocus.h"
#include "app/shell/shortcuttext.h"
#include "app/shell/localkeys.h"
#include "app/shell/screenchoice.h"
#include "app/shell/shortcutrecording.h"
#include "model/appmodel.h"
#include "model/contentrecords.h"
#include "model/localizer.h"
#include "model/onboarding.h"
#include "model/services/spacesservice.h"
#include "platform/linux/keyeventcode.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/spawnrelauncher.h"
#include "ui/symbols.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QQmlEngine>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcShell, "Shell")

namespace tarvio {

namespace {

constexpr auto extraItem = "tarvio.menu-bar-extra";
constexpr auto menuBarPrefix = "tarvio.menu-bar.";

} // namespace

TarvioDelegate::TarvioDelegate(AppModel& model, IslandModel& island, Platform platform, QStringList arguments)
    : m_model(model)
    , m_island(island)
    , m_p(std::move(platform))
    , m_arguments(std::move(arguments))
    , m_hotKeys(*m_p.hotKeys)
{
    // Captures on the thread pool; while the list vouches that nothing
    // changed, a request keeps the snapshot and starts nothing.
    m_sampler = std::make_unique<WindowVisibilitySampler>(
        0.25, m_p.windowList, [this] { return m_panel ? m_panel->devicePixelRatio() : 1.0; },
        [clock = m_p.clock] { return clock->monotonicSeconds(); });
    m_capsLockWasOn = m_p.input && m_p.input->capsLockOn();
}

TarvioDelegate::~TarvioDelegate()
{
    applicationWillTerminate();
    if (m_watchdogThread) {
        m_watchdog.reset();
        m_watchdogThread->quit();
        m_watchdogThread->wait();
        // The thread has ended: nothing else can touch its clock now.
        delete static_cast<QtClock*>(m_watchdogClock);
        delete m_watchdogContext;
    }
}

void TarvioDelegate::applicationDidFinishLaunching()
{
    if (m_launched)
        return;
    m_launched = true;
    QPointer<TarvioDelegate> self(this);
    const TarvioSettings& s = m_model.settings();

    // Text insertion has no service yet.

    m_model.onBatteryScreenGlow = [self](BatteryScreenGlowPolicy::Tone tone) {
        if (self)
            self->showBatteryGlow(tone);
    };
    // The lock reaction sees the current value once, then every change.
    m_lastLockState = m_model.screenIsLocked();
    connect(&m_model, &AppModel::screenIsLockedChanged, this, [this] {
        const bool locked = m_model.screenIsLocked();
        if (locked == m_lastLockState)
            return;
        m_lastLockState = locked;
        screenLockChanged(locked);
    });
    screenLockChanged(m_lastLockState);
    // The model observes the power source itself (its battery reader), and
    // the handwriting font was registered with the kit.

    // Regular (taskbar) or accessory, now and after every settings write.
    m_model.hooks().setActivationPolicy = [self](bool regular) {
        if (self)
            self->setActivationPolicy(regular);
    };
    setActivationPolicy(s.showInDock);

    // The island window: made now, ordered in by the first placement.
    m_firstStart = std::make_unique<FirstStartCard>(m_model);
    m_panel = std::make_unique<IslandPanel>(m_p.windowServer, [screens = m_p.screens] { return screens->space(); });
    if (m_p.prepareEngine)
        m_p.prepareEngine(*m_panel->engine());
    FirstStartCard::expose(*m_panel->engine(), m_firstStart.get());
    m_panel->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/App/qml/Main.qml")));
    installPanelHooks();
    m_keyboard = std::make_unique<IslandKeyboard>(m_p.windowServer, *m_p.clock);
    // Queued: the window is placed and shown before it asks for the keyboard.
    connect(&m_model, &AppModel::expandedChanged, this, [this] { updateKeyboard(); }, Qt::QueuedConnection);
    connect(&m_model, &AppModel::commandPaletteChanged, this, [this] { updateKeyboard(); }, Qt::QueuedConnection);

    // The media-key interceptor has no service yet.
    m_model.onLayoutChange = [self] {
        if (self)
            self->updatePanelFrame(!self->m_model.whatsNewOpen());
    };
    m_model.onSettingsChange = [self] {
        if (self)
            self->settingsChanged();
    };
    // Window snapping and its activation re-sync have no service yet.
    m_model.onOpenSettings = [self] {
        if (self)
            self->showSettings();
    };
    m_model.onArrangeHome = [self] {
        if (self)
            self->arrangeHome();
    };

    syncMenuBarItems();
    observeShortcutRecording();
    if (m_p.statusItems) {
        m_p.statusItems->setOnMenuTracking([self](const QString& menu, bool open) {
            if (self)
                self->menuTracking(menu, open);
        });
    }

    // Watchdog: its own thread with its own clock.
    m_watchdogThread = std::make_unique<QThread>();
    m_watchdogThread->setObjectName(QStringLiteral("tarvio.recovery.watchdog"));
    m_watchdogThread->start(QThread::LowPriority);
    m_watchdogContext = new QObject;
    m_watchdogContext->moveToThread(m_watchdogThread.get());
    QMetaObject::invokeMethod(
        m_watchdogContext, [this] { m_watchdogClock = new QtClock; }, Qt::BlockingQueuedConnection);
    RecoveryWatchdog::Hooks hooks;
    hooks.clock = m_watchdogClock;
    QObject* context = m_watchdogContext;
    hooks.postToWatchdog = [context](std::function<void()> fn) {
        QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
    };
    hooks.postToMain = [](std::function<void()> fn) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
    };
    Relauncher* relauncher = m_p.relauncher;
    const std::string program = m_arguments.isEmpty() ? std::string("tarvio") : m_arguments.front().toStdString();
    hooks.relaunch = [relauncher, program] { return relauncher && relauncher->relaunch({program}); };
    hooks.endProcess = [] { ::_exit(1); };
    m_watchdog = std::make_unique<RecoveryWatchdog>(hooks);
    m_watchdog->start(s.automaticRestartOnHang);
    // The updater, the notification preview and the services synced here
    // (stocks, effects, activity, knocks, connections, calls, usage) join as
    // they are built.

    // Input monitors: raw pointer events of every client, Caps Lock, desktop
    // switches, and the keys of our own windows.
    if (m_p.input) {
        m_p.input->setOnButtonPressed([self](InputMonitor::Button b) {
            if (self && b != InputMonitor::Button::other)
                self->outsideClick();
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
            self->m_island.showCapsLockHUD(on);
        });
        m_p.input->start();
    }
    qApp->installEventFilter(this);

    updatePanelFrame(false);
    refreshVisibility();
    if (!m_rules.fullscreenHidden() && !m_model.screenIsLocked() && !m_rules.anyHidden()
        && !m_island.flags().islandHidden)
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
    if (m_p.previousInstance) {
        // The instance we replace still holds its grabs until it has ended.
        whenProcessEnded(*m_p.clock, *m_p.previousInstance, 10.0, registerKeys);
    } else {
        registerKeys();
    }

    // The model started media with its own start; statistics, accessory
    // batteries and the Downloads watcher join with their services.
    if (m_arguments.contains(QStringLiteral("--settings")) && m_model.onOpenSettings)
        m_model.onOpenSettings();
    greet();
    decideOnboarding();
    openStartTab(m_arguments);
    if (m_arguments.contains(QStringLiteral("--preview-charging-glow"))) {
        QPointer<AppModel> model(&m_model);
        m_p.clock->after(5.0, [model] {
            if (model && !model->screenIsLocked() && model->onBatteryScreenGlow)
                model->onBatteryScreenGlow(BatteryScreenGlowPolicy::Tone::green);
        });
    }

    m_visibilityTimer.repeat(*m_p.clock, 0.25, [self] {
        if (!self)
            return;
        self->refreshPointerPosition(false);
        self->refreshVisibility();
    });
    m_p.screens->setOnChange([self] {
        // Window snapping's palette and the Spaces list join with their services.
        if (self)
            self->updatePanelFrame(false);
    });
    // The stopwatch, keyboard cleaning and song recognition join with their
    // services.
}

void TarvioDelegate::greet()
{
    if (!m_model.settings().greeting)
        return;
    if (m_p.sounds)
        m_p.sounds->playNamed(QStringLiteral("Pop"));
    IslandBanner banner;
    banner.title = QStringLiteral("Welcome to Tarvio");
    banner.symbol = TARVIO_SYMBOL("hand.wave.fill");
    banner.isGreeting = true;
    m_model.showBanner(banner, false);
}

void TarvioDelegate::decideOnboarding()
{
    const bool greeting = m_model.settings().greeting;
    const double wait = std::max(m_model.settings().bannerDuration, 3.35);
    const int guideVersion = m_model.onboarding().answeredPermissionGuideVersion();
    QPointer<AppModel> model(&m_model);
    Clock* clock = m_p.clock;
    const auto decide = [model, clock, greeting, wait, guideVersion](bool trusted) {
        if (!model)
            return;
        if (trusted || guideVersion != 0) {
            if (!greeting) {
                model->showWhatsNewIfNeeded();
                return;
            }
            clock->after(wait, [model] {
                if (!model)
                    return;
                model->dismissBanner();
                model->showWhatsNewIfNeeded();
            });
            return;
        }
        if (!greeting) {
            model->showPermissionGuideAfterGreeting();
            return;
        }
        clock->after(wait, [model] {
            if (model)
                model->showPermissionGuideAfterGreeting();
        });
    };
    if (m_p.readAccessibilityTrusted)
        m_p.readAccessibilityTrusted(decide);
    else
        decide(false);
}

void TarvioDelegate::handOver(const QStringList& options)
{
    updateKeyboard(true);
    if (options.contains(QStringLiteral("--settings")) && m_model.onOpenSettings)
        m_model.onOpenSettings();
    openStartTab(options);
    if (options.isEmpty()) {
        // A plain second start (a launcher): bring the island up.
        m_island.setIslandHidden(false);
        if (!m_island.flags().isExpanded)
            m_island.toggleExpanded(std::nullopt);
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
        const auto tab = islandTabFromRawValue(arg.mid(13));
        if (!tab)
            return;
        m_model.setBanner(std::nullopt);
        m_model.onboarding().setWhatsNewOpen(false);
        m_model.setTransientInteraction(false);
        m_model.setExpanded(false);
        m_model.toggleExpanded(*tab);
        return;
    }
}

void TarvioDelegate::applicationWillTerminate()
{
    if (!m_launched || m_terminated)
        return;
    m_terminated = true;
    m_visibilityTimer.cancel();
    m_sampler->cancel();
    // The full save holds every note, so the cancelled debounce loses nothing.
    m_island.save();
    // The updater, accessory batteries and the services stopped here
    // (effects, activity, knocks, connections, calls, usage, stocks, window
    // snapping, Spaces, shortcuts, terminal) join as they are built.
    stopBatteryGlow();
    m_model.onBatteryScreenGlow = nullptr;
    if (m_watchdog)
        m_watchdog->stop();
    cancelFrameAnimation();
    if (m_model.isAwake())
        m_model.stopAwake();
    qApp->removeEventFilter(this);
    if (m_p.input)
        m_p.input->stop();
    m_hotKeys.removeAll();
}

void TarvioDelegate::screenLockChanged(bool locked)
{
    // Window snapping's palette and the Spaces service join with their services.
    if (locked)
        stopBatteryGlow();
}

void TarvioDelegate::menuTracking(const QString& menu, bool open)
{
    if (open) {
        m_trackingMenus.insert(menu);
        return;
    }
    m_trackingMenus.erase(menu);
    if (!m_trackingMenus.empty() || !m_panel)
        return;
    // The terminal takes the keyboard back once its service exists.
    const ScreenPoint p = pointer();
    m_island.pointerChanged(m_panel->surfaceFrame().contains(p.x, p.y), false, p);
}

bool TarvioDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (auto* window = qobject_cast<QWindow*>(watched))
            return localKeyDown(window, *static_cast<QKeyEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

namespace {

bool editingText(QWindow* window)
{
    auto* quick = qobject_cast<QQuickWindow*>(window);
    QQuickItem* item = quick ? quick->activeFocusItem() : nullptr;
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

} // namespace

bool TarvioDelegate::localKeyDown(QWindow* window, const QKeyEvent& e)
{
    LocalKeyPress press;
    // Only Command shortcuts and Escape go by key code; reading it can ask
    // the X server, so plain typing does not.
    const bool byCode = (e.modifiers() & Qt::ControlModifier) || e.key() == Qt::Key_Escape;
    press.keyCode = !byCode || (e.modifiers() & Qt::KeypadModifier) ? -1 : int(macKeyCodeForKeyEvent(e).value_or(-1));
    // Ctrl stands for Command here, Super for Control.
    press.command = e.modifiers() & Qt::ControlModifier;
    press.option = e.modifiers() & Qt::AltModifier;
    press.control = e.modifiers() & Qt::MetaModifier;
    press.shift = e.modifiers() & Qt::ShiftModifier;
    const QString text = e.text();
    press.charactersIgnoringModifiers = text.isEmpty() || !text.front().isDigit() ? text : text.left(1);
    press.hasWindow = window != nullptr;
    press.islandWindowExists = m_panel != nullptr;
    press.inIslandWindow = window && window == m_panel.get();
    press.editingText = editingText(window);

    LocalKeyState state;
    state.menusTracking = !m_trackingMenus.empty();
    state.isExpanded = m_model.isExpanded();
    state.activeTab = m_model.activeTab();
    state.commandPaletteOpen = m_model.commandPaletteOpen();
    state.visibleTabs = m_model.visibleTabs();
    if (state.isExpanded && state.activeTab == IslandTab::clipboard) {
        for (const Clip& clip : m_model.clips())
            state.clipTexts << clip.searchableText();
        state.clipboardQuery = m_model.clipboardQuery();
    }
    const LocalKeyDecision d = decideLocalKey(press, state);
    switch (d.action) {
    case LocalKeyDecision::pass:
        return false;
    case LocalKeyDecision::openSettings:
        if (m_model.onOpenSettings)
            m_model.onOpenSettings();
        break;
    case LocalKeyDecision::openPalette:
        m_island.openPalette();
        break;
    case LocalKeyDecision::toggleTab:
        m_island.toggleExpanded(d.tab);
        break;
    case LocalKeyDecision::collapse:
        m_island.toggleExpanded(std::nullopt);
        break;
    case LocalKeyDecision::copyClip: {
        const Clip clip = m_model.clips().at(d.clipIndex);
        m_model.copyClip(clip);
        if (m_model.isExpanded())
            m_island.toggleExpanded(std::nullopt);
        break;
    }
    }
    return true;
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
    const QPointF p = m_p.input ? m_p.input->pointer() : QPointF();
    return m_p.screens->space().pointFromQt(p);
}

void TarvioDelegate::refreshVisibility()
{
    if (!m_panel)
        return;
    const TarvioSettings& s = m_model.settings();
    const IslandModel::Flags f = m_island.flags();
    VisibilityInput in;
    in.island = f;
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
    applyVisibility(m_rules.refresh(in));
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
            m_island.setNotchApproach(a.flag);
            break;
        case VisibilityAction::UpdatePanelFrame:
            updatePanelFrame(a.flag);
            break;
        case VisibilityAction::PointerChanged:
            m_island.pointerChanged(a.flag, a.fromTopEdge, a.at);
            break;
        case VisibilityAction::HudPointerChanged:
            m_island.hudPointerChanged(a.flag);
            break;
        case VisibilityAction::SetLevel:
            m_panel->setLevel(a.level);
            break;
        }
    }
}

void TarvioDelegate::collapseIsland()
{
    m_island.collapse();
    if (m_panel)
        m_panel->orderOut();
}

void TarvioDelegate::refreshPointerPosition(bool recordActivity)
{
    if (!m_panel)
        return;
    const ScreenPoint p = pointer();
    m_island.pointerMoved(m_panel->surfaceFrame().contains(p.x, p.y), p, recordActivity);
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
    if (m_panel->surfaceFrame().contains(p.x, p.y)) {
        updateKeyboard(true);
        return;
    }
    const IslandModel::Flags f = m_island.flags();
    if (f.isExpanded && !f.isPinned && !f.transientInteraction)
        m_island.toggleExpanded(std::nullopt);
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
    m_model.showSpaceChangeAlert(false);
}

void TarvioDelegate::settingsChanged()
{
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
        m_island.setGlobalShortcutFailures(failures);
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
    switch (*action) {
    case GlobalShortcutAction::palette: m_island.openPalette(); break;
    case GlobalShortcutAction::clipboard: m_island.toggleExpanded(IslandTab::clipboard); break;
    case GlobalShortcutAction::home: m_island.toggleExpanded(IslandTab::home); break;
    case GlobalShortcutAction::media: m_island.toggleExpanded(IslandTab::music); break;
    case GlobalShortcutAction::timer: m_island.toggleExpanded(IslandTab::focus); break;
    case GlobalShortcutAction::notes: m_island.toggleExpanded(IslandTab::notes); break;
    case GlobalShortcutAction::settings:
        if (m_model.onOpenSettings)
            m_model.onOpenSettings();
        break;
    case GlobalShortcutAction::openIsland: {
        // The same keys close the panel they opened.
        const bool wasHidden = m_island.flags().islandHidden;
        m_island.setIslandHidden(false);
        if (!wasHidden || !m_island.flags().isExpanded)
            m_island.toggleExpanded(std::nullopt);
        break;
    }
    case GlobalShortcutAction::hideIsland: m_island.hideIsland(); break;
    case GlobalShortcutAction::siri:
        // No Siri here: the banner says so.
        m_island.showFeatureUnavailable(QStringLiteral("Siri"), QStringLiteral("Siri is unavailable on this Mac."),
                                        QStringLiteral("waveform"));
        break;
    case GlobalShortcutAction::pomodoro: m_island.startOrOpenPomodoro(); break;
    case GlobalShortcutAction::previousSpace:
    case GlobalShortcutAction::nextSpace: {
        SpacesService* spaces = m_p.spaces;
        if (!spaces)
            break;
        const int offset = *action == GlobalShortcutAction::previousSpace ? -1 : 1;
        spaces->refresh(true, [spaces, offset](std::optional<ManagedSpacesDisplay> display) {
            if (!display)
                return;
            if (const auto neighbor = display->neighbor(offset))
                spaces->move(neighbor->id, display->id);
        });
        break;
    }
    case GlobalShortcutAction::snapLeft:
    case GlobalShortcutAction::snapFull:
    case GlobalShortcutAction::snapRight:
        // Window snapping is wired when its service exists.
        qCInfo(lcShell) << "hot key" << id << "has no service yet";
        break;
    }
}

void TarvioDelegate::syncMenuBarItems()
{
    StatusItems* items = m_p.statusItems;
    if (!items)
        return;
    const TarvioSettings& s = m_model.settings();
    const QString language = s.language;
    QPointer<TarvioDelegate> self(this);
    if (!m_menuBarItems.count(QString::fromLatin1(extraItem))) {
        m_menuBarItems.insert(QString::fromLatin1(extraItem));
        items->setOnActivated([self](const QString& id) {
            if (self)
                self->openMenuBarTab(id);
        });
        items->setOnMenuEntry([self](const QString&, const QString& entry) {
            if (self)
                self->menuEntry(entry);
        });
        items->setMenu(QString::fromLatin1(extraItem), [self]() -> std::vector<StatusItems::MenuEntry> {
            if (!self)
                return {};
            const QString lang = self->m_model.settings().language;
            const auto t = [&](const char* english) { return Localizer::translate(QString::fromUtf8(english), lang); };
            const bool open = self->m_island.flags().isExpanded;
            const bool awake = self->m_model.isAwake();
            const StatusItems::MenuEntry divider;
            const auto entry = [&](const char* id, const char* english,
                                   std::optional<GlobalShortcutAction> keys = std::nullopt) {
                StatusItems::MenuEntry e;
                e.id = QString::fromLatin1(id);
                e.title = t(english);
                if (keys)
                    e.shortcut = workingShortcutText(self->m_model.settings(), self->m_model.globalShortcutFailures(),
                                                     *keys);
                return e;
            };
            StatusItems::MenuEntry keepAwake = entry("awake", "Keep Mac awake");
            keepAwake.icon = awake ? TARVIO_SYMBOL("cup.and.saucer.fill") : TARVIO_SYMBOL("cup.and.saucer");
            keepAwake.checkable = true;
            keepAwake.checked = awake;
            // No updater in this build.
            StatusItems::MenuEntry updates = entry("updates", "Check for updates…");
            updates.enabled = false;
            return {entry("toggle", open ? "Close island" : "Open island", GlobalShortcutAction::openIsland),
                    entry("palette", "Command palette", GlobalShortcutAction::palette),
                    divider,
                    keepAwake,
                    entry("settings", "Settings", GlobalShortcutAction::settings),
                    updates,
                    entry("whatsNew", "What's new"),
                    entry("about", "About Tarvio"),
                    divider,
                    entry("quit", "Quit Tarvio")};
        });
    }
    // The translation puts the public name in place of the internal one.
    items->setItem(QString::fromLatin1(extraItem), QStringLiteral("tarvio:mark"),
                   Localizer::translate(QStringLiteral("Tarvio"), language));

    std::set<IslandTab> wanted;
    for (const QString& raw : s.menuBarTabs) {
        if (const auto tab = islandTabFromRawValue(raw))
            wanted.insert(*tab);
    }
    for (const QString& id : items->identifiers()) {
        if (!id.startsWith(QLatin1String(menuBarPrefix)))
            continue;
        const auto tab = islandTabFromRawValue(id.mid(int(qstrlen(menuBarPrefix))));
        if (!tab || !wanted.count(*tab))
            items->removeItem(id);
    }
    for (IslandTab tab : menuBarEligibleTabs()) {
        if (!wanted.count(tab))
            continue;
        const QString title = Localizer::translate(titleKey(tab), language);
        items->setItem(QString::fromLatin1(menuBarPrefix) + rawValue(tab), symbolName(tab), title);
    }
}

void TarvioDelegate::openMenuBarTab(const QString& identifier)
{
    updateKeyboard(true);
    if (!identifier.startsWith(QLatin1String(menuBarPrefix)))
        return;
    const auto tab = islandTabFromRawValue(identifier.mid(int(qstrlen(menuBarPrefix))));
    if (!tab)
        return;
    if (m_model.visibleTabs().contains(*tab)) {
        m_island.toggleExpanded(*tab);
        return;
    }
    // A hidden tab opens the page where tabs are shown again.
    m_model.setSettingsPage(QStringLiteral("Tabs"));
    if (m_model.onOpenSettings)
        m_model.onOpenSettings();
}

void TarvioDelegate::menuEntry(const QString& entry)
{
    updateKeyboard(true);
    if (entry == QLatin1String("toggle")) {
        m_island.toggleExpanded(std::nullopt);
    } else if (entry == QLatin1String("palette")) {
        m_island.openPalette();
    } else if (entry == QLatin1String("awake")) {
        if (m_model.isAwake())
            m_model.stopAwake();
        else
            m_model.startAwake(std::nullopt, true);
    } else if (entry == QLatin1String("settings")) {
        if (m_model.onOpenSettings)
            m_model.onOpenSettings();
    } else if (entry == QLatin1String("updates")) {
        // The updater joins with its service.
        qCInfo(lcShell) << "no updater in this build";
    } else if (entry == QLatin1String("whatsNew")) {
        m_model.showReleaseNotes();
    } else if (entry == QLatin1String("about")) {
        m_model.setSettingsPage(QStringLiteral("About"));
        if (m_model.onOpenSettings)
            m_model.onOpenSettings();
    } else if (entry == QLatin1String("quit")) {
        QCoreApplication::quit();
    }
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
