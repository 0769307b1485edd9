// The GUI entry, loaded by the program entry when a window is wanted.
#include "app/gui/displaycheck.h"
#include "app/gui/islandpanel.h"
#include "app/gui/menubarmark.h"
#include "app/gui/singleinstance.h"
#include "app/gui/tarviodelegate.h"
#include "island/root/islandpanels.h"
#include "features/tools/keyboardcleaner.h"
#include "features/tools/stopwatch.h"
#include "platform/linux/portalcolorsampler.h"
#include "island/state/appmodel.h"
#include "island/state/systemarea.h"
#include "features/clipboard/clipboardimagestore.h"
#include "features/clipboard/clipboardocr.h"
#include "features/clipboard/clipboardpreviews.h"
#include "features/clipboard/qml/clipboardpreviewprovider.h"
#include "features/clipboard/qml/clipboardsingletons.h"
#include "model/localizer.h"
#include "features/apps/appsmodule.h"
#include "features/info/infomodule.h"
#include "features/notes/qml/notesqml.h"
#include "platform/linux/dbusnotifications.h"
#include "features/windows/windowsmodule.h"
#include "features/calls/callsmodule.h"
#include "features/system/hudstate.h"
#include "features/system/keepawakestate.h"
#include "features/system/microphones.h"
#include "features/system/systemmodule.h"
#include "platform/apppaths.h"
#include "platform/storedform.h"
#include "platform/linux/backlightbrightness.h"
#include "platform/linux/commandsettingspanes.h"
#include "platform/linux/gnomefocusstatus.h"
#include "platform/linux/jsonfiledefaults.h"
#include "platform/linux/keyringsecretstore.h"
#include "platform/linux/qthttptransport.h"
#include "features/ai/assistant/aicontroller.h"
#include "features/ai/qml/aiusageview.h"
#include "features/ai/qml/assistantview.h"
#include "features/ai/usage/claudequotaservice.h"
#include "features/ai/usage/codexusageservice.h"
#include "features/ai/usage/quotaalerts.h"
#include "features/ai/usage/usageledger.h"
#include "platform/linux/keyeventcode.h"
#include "platform/linux/linuxpasteboard.h"
#include "platform/linux/proccamerausage.h"
#include "platform/linux/pulseinputaudio.h"
#include "platform/linux/pulseoutputaudio.h"
#include "platform/linux/pulseoutputdevices.h"
#include "app/shell/frameanimator.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/qtscreens.h"
#include "platform/linux/sessionkeepawake.h"
#include "platform/linux/sessionscreenlock.h"
#include "platform/linux/spawnrelauncher.h"
#include "platform/linux/systemsoundplayer.h"
#include "platform/linux/traystatusitems.h"
#include "platform/linux/upowerpowersource.h"
#include "platform/linux/x11activeapplication.h"
#include "platform/linux/x11desktops.h"
#include "platform/linux/x11hotkeys.h"
#include "platform/linux/x11idletime.h"
#include "platform/linux/x11inputmonitor.h"
#include "platform/linux/x11scrollmonitor.h"
#include "platform/linux/x11permissions.h"
#include "platform/linux/desktopworkspace.h"
#include "platform/linux/dbusfilemanager.h"
#include "platform/linux/portalfilechooser.h"
#include "platform/linux/x11windowlist.h"
#include "platform/linux/x11windowserver.h"
#include "island/morph/morphhost.h"
#include "features/timer/characterimport.h"
#include "features/timer/desktopeffects.h"
#include "features/timer/knockservice.h"
#include "features/timer/qml/effectwindows.h"
#include "platform/linux/x11compositor.h"
#include "features/timer/qml/timerqml.h"
#include "settings/shortcutrecorder.h"
#include "app/gui/modelbindings.h"
#include "island/pill/pillviewmodel.h"
#include "features/shelf/shelfmodule.h"
#include "features/clipboard/clipboardmodule.h"
#include "ui/qmlinstance.h"
#include "ui/symbols.h"
#include "island/panel/quicksettings.h"
#include "features/system/qml/volumepanel.h"
#include "ui/uikit.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqml.h>
#include <QSocketNotifier>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <cerrno>
#include <malloc.h>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_AiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_TimerPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_ClipboardPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_NotesPlugin)

using namespace tarvio;

namespace {

int quitSignalFds[2] = {-1, -1};

void quitSignalHandler(int)
{
    // Only async-signal-safe work here: the event loop reads the byte.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(quitSignalFds[0], &byte, 1);
    errno = saved;
}

// SIGTERM, SIGINT and SIGHUP (log-out) end the event loop, so the quit
// sequence runs as for the menu's Quit.
std::unique_ptr<QSocketNotifier> installQuitSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, quitSignalFds) != 0) {
        std::perror("tarvio: socketpair");
        return nullptr;
    }
    auto notifier = std::make_unique<QSocketNotifier>(quitSignalFds[1], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [] {
        char buffer[16];
        while (::read(quitSignalFds[1], buffer, sizeof buffer) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = quitSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    return notifier;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int tarvio_gui_main(int argc, char** argv)
{
    // Read before anything can start a child process.
    const std::optional<pid_t> previous = takeRelaunchWaitPid();

    if (!checkDisplay(argc, argv))
        return 1;
    // The note editor's web view is loaded late, as a QML module; it needs
    // shared OpenGL contexts and the OpenGL scene graph from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // The tray icons need widgets; everything else is Qt Quick.
    QApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tarvio"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("orbiquellanta.com"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.orbiquellanta.tarvio"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QGuiApplication::setQuitOnLastWindowClosed(false);

    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "tarvio: an X11 session is needed (Wayland is not supported)\n");
        return 1;
    }
    xcb_connection_t* c = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;

    DBusInstanceChannel instanceChannel;
    SingleInstance instance(&instanceChannel, SingleInstance::lockPath(AppPaths::fromEnvironment().runtimeFolder(),
                                                                       QString::fromLocal8Bit(requestedDisplay(argc, argv))));
    if (const auto exitCode = startAsSingleInstance(instance, QCoreApplication::arguments(), previous))
        return *exitCode;

    const std::unique_ptr<QSocketNotifier> quitSignals = installQuitSignals();

    QtClock clock;
    const AppPaths paths = AppPaths::fromEnvironment();
    JsonFileDefaultsDomains defaults(paths);

    // System services; declared before the model, so they outlive it.
    PulseOutputAudio outputAudio(clock);
    PulseInputAudio inputAudio(clock);
    SystemSoundPlayer soundPlayer;
    LinuxPasteboard pasteboard(clock);
    X11ActiveApplication activeApplication(clock);
    UPowerPowerSource powerSource(clock);
    SessionKeepAwake keepAwake(clock);
    SessionScreenLock screenLock(clock);
    BacklightBrightness brightness(clock);
    ProcCameraUsage cameraUsage(clock);
    X11IdleTime idleTime(clock);
    GnomeFocusStatus focusStatus(clock);
    X11Desktops desktops(clock);
    AppsModule apps(clock, DesktopApplications::dataFoldersFromEnvironment());

    AppModel::Services services;
    services.soundPlayer = &soundPlayer;
    services.pasteboard = &pasteboard;
    services.applications = &apps.catalog();
    FileClipboardImageStore clipboardImages(ClipboardModule::imagesFolder(paths));
    AppModel* languageSource = nullptr; // the model, once it exists
    TesseractClipboardOCR clipboardOCR([&languageSource] {
        return Localizer::resolvedLanguage(languageSource ? languageSource->settings().language : QStringLiteral("system"));
    });
    // No calendar, meeting panel, lock photo or song recognition yet.
    services.readContentInBackground = true;
    // Note reminders: our own centre, the desktop's notification server.
    AppModel* modelForNotes = nullptr;
    DBusNotifications desktopNotifications;
    NotificationCentre notificationCentre(clock, desktopNotifications,
                                          {[] { return QGuiApplication::applicationState() == Qt::ApplicationActive; },
                                           [&modelForNotes] { return modelForNotes && modelForNotes->screenIsLocked(); }});
    auto translateNote = [&modelForNotes](const QString& s) {
        return modelForNotes ? Localizer::translate(s, modelForNotes->settings().language) : s;
    };
    NativeNotificationPreview notificationPreview(
        notificationCentre,
        {[&modelForNotes, &clock](const QUuid& id) {
             if (modelForNotes)
                 modelForNotes->deliverNoteReminder(id, clock.now());
         },
         [&modelForNotes](const QUuid& id) {
             if (modelForNotes)
                 modelForNotes->openNote(id);
         },
         [&modelForNotes](IslandBanner banner) {
             if (modelForNotes)
                 modelForNotes->showBanner(std::move(banner));
         },
         translateNote});
    NoteReminderService noteReminders(clock, notificationCentre, notificationPreview, true, {translateNote});
    services.noteReminders = &noteReminders;
    AppModel model(defaults, clock, paths, services);
    languageSource = &model;
    modelForNotes = &model;
    noteReminders.setNotesSource([&model] { return model.notes(); });
    ShelfModule shelf(clock, model);
    ClipboardModule clipboard(clock, paths, model,
                              {&pasteboard, &activeApplication, &clipboardImages, &clipboardOCR, &apps.catalog()});
    model.islandHooks().clipCounts = [&clipboard] { return clipboard.history().clipCounts(); };
    model.start();
    WindowsModule windows(model, {.desktops = &desktops});
    InfoModule info(clock, model, {.openCalendar = [&apps] { apps.openCalendar(); }});
    CallsModule calls(clock, model, {.calendar = info.calendar(),
                                     .openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); },
                                     .openCalendar = [&apps] { apps.openCalendar(); }});
    calls.start();
    calls.publish();
    SystemModule system(clock, defaults.standard(), model,
                        {.outputAudio = &outputAudio, .brightness = &brightness, .inputAudio = &inputAudio,
                         .sounds = &soundPlayer, .cameraUsage = &cameraUsage, .screenLock = &screenLock,
                         .powerSource = &powerSource, .idleTime = &idleTime, .focusStatus = &focusStatus,
                         .keepAwake = &keepAwake, .spaces = windows.spaces(),
                         .dismissMeetingAlert = [&calls] { calls.dismissAlert(); }});
    connectSystemArea(model, system);
    system.start();
    system.publish();
    clipboard.start();
    info.start();
    shelf.publish();
    windows.publish();
    info.publish();
    clipboard.publish();

    // The views reach the model and the panels as singletons.
    QmlInstance<AppModel>::set(&model);
    QmlInstance<MediaState>::set(&model.media());
    QmlInstance<QuickNotes>::set(&model.quickNotes());
    QmlInstance<Stopwatch>::set(&model.stopwatch());
    // Keyboard cleaning shows as a live activity while it runs.
    KeyboardCleaner keyboardCleaner;
    QObject::connect(&keyboardCleaner, &KeyboardCleaner::changed, &model, [&model, &keyboardCleaner] {
        const bool on = keyboardCleaner.isActive();
        model.updateLiveActivityInputs([on](LiveActivityInputs& in) { in.keyboardCleaning = on; });
    });
    PortalColorSampler colorSampler(clock);
    auto copyText = [&clipboard, &clock](const QString& text) {
        Clip clip;
        clip.id = QUuid::createUuid();
        clip.text = text;
        clip.createdAt = clock.now();
        clipboard.history().copyClip(clip);
    };
    NotesWorkspace::setCopyText(copyText);
    LocalTodoStore todos(defaults.standard(), clock, {copyText});
    ParloStore parlo(defaults.standard(), clock, paths.dataFolder());
    QmlInstance<LocalTodoStore>::set(&todos);
    QmlInstance<ParloStore>::set(&parlo);
    QmlInstance<NoteReminderService>::set(&noteReminders);
    if (QCoreApplication::arguments().contains(QStringLiteral("--preview-native-notification")))
        notificationPreview.send();
    PillViewModel::Services pillServices;
    pillServices.openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    PillViewModel pill(model, system, calls, pillServices);
    QmlInstance<PillViewModel>::set(&pill);
    TimerModel timerModel(model);
    QmlInstance<TimerModel>::set(&timerModel);
    PomodoroCompanionItem::setCharactersFolder(companion::charactersFolder(paths.dataFolder()));

    // The assistant and the account-limit readers.
    QtHttpTransport http;
    KeyringSecretStore secrets;
    AIUsageLedger usageLedger(defaults.standard(), model, clock);
    AIQuotaAlerts quotaAlerts(defaults.standard(), model, clock);
    AIController assistant(defaults.standard(), secrets, http, &usageLedger);
    ClaudeQuotaService claudeQuota(ClaudeQuotaConnection::standard(), model, quotaAlerts, clock);
    CodexUsageReader::Options codexOptions;
    codexOptions.version = PROJECT_VERSION;
    CodexUsageService codexUsage(model, quotaAlerts, clock, codexOptions);
    claudeQuota.sync();
    codexUsage.sync();
    QObject::connect(&model, &AppModel::settingsChanged, &claudeQuota, [&claudeQuota, &codexUsage] {
        claudeQuota.sync();
        codexUsage.sync();
    });
    AssistantView assistantView(assistant, model, &pasteboard);
    AIUsageView usageView(model, usageLedger);
    QmlInstance<AIController>::set(&assistant);
    QmlInstance<AssistantView>::set(&assistantView);
    QmlInstance<AIUsageView>::set(&usageView);
    QmlInstance<ClaudeQuotaService>::set(&claudeQuota);
    QmlInstance<CodexUsageService>::set(&codexUsage);

    // The morphing previews; only secure song links leave the program.
    morph::MorphHost::Hooks morphHooks;
    morphHooks.stopKeyboardCleaning = [&keyboardCleaner] { keyboardCleaner.stop(); };
    morphHooks.openURL = [](const QUrl& url) {
        if (url.scheme() == QLatin1String("https"))
            QDesktopServices::openUrl(url);
    };
    morph::MorphHost morphHost(model, system, calls, morphHooks);
    QmlInstance<morph::MorphHost>::set(&morphHost);

    UiKit kit(clock);
    // The quick-settings and volume panels, for the panel's views.
    AppModelQuickSettingsSource quickSettingsSource(model);
    QuickSettingsModel quickSettings(quickSettingsSource);
    PulseOutputDevices outputDevices(clock);
    outputDevices.start();
    AppModelVolumePanelBackend volumeBackend(model, system.hudState(), &outputAudio, volumePanelDevices(outputDevices),
                                             {[&system] { system.hudState().toggleMute(); },
                                              [&system](double level) { system.hudState().setVolume(level); }, {}});
    VolumePanelModel volumePanel(volumeBackend);
    connectVolumePanel(volumePanel, volumeBackend);
    QmlInstance<QuickSettingsModel>::set(&quickSettings);
    QmlInstance<VolumePanelModel>::set(&volumePanel);
    // Typography, haptics, the kit's translator and the quick settings
    // follow the settings from now on.
    connectUiKitToModel(kit, model, {&quickSettings});
    registerHandwritingFont();
    kit.appearance.refresh();

    QtScreens screens(c, root);
    X11WindowServer windowServer(c, root, 0);
    auto windowList = std::make_shared<X11WindowList>();
    X11InputMonitor input(c, root);
    X11ScrollMonitor scrolls(c, root);
    X11HotKeys hotKeys(c, root);
    SpawnRelauncher relauncher;
    X11Permissions permissions(c, &inputAudio);
    PortalFileChooser fileChooser;
    DesktopWorkspace workspace;
    DBusFileManager fileManager;
    CommandSettingsPanes settingsPanes;
    ShortcutRecorder::setKeyReader(macKeyCodeForKeyEvent);
    TrayStatusItems statusItems([](const QString& name) {
        QIcon icon;
        if (name == QLatin1String("tarvio:mark")) {
            for (int size : {18, 36, 64})
                icon.addPixmap(QPixmap::fromImage(menuBarMark(size)));
            return icon;
        }
        // Symbols are drawn light with a dark rim: trays are light or dark.
        static SymbolImageProvider symbols;
        for (int size : {16, 24, 32}) {
            const QImage image = symbols.requestImage(name + QStringLiteral("?color=#ffffffff"), nullptr,
                                                      QSize(size, size));
            if (!image.isNull())
                icon.addPixmap(QPixmap::fromImage(withContrastRim(image)));
        }
        return icon;
    });

    TarvioDelegate::Platform platform;
    platform.clock = &clock;
    AnimationFrameTicks frameTicks(clock);
    platform.frameTicks = &frameTicks;
    platform.screens = &screens;
    platform.windowServer = &windowServer;
    platform.windowList = windowList;
    platform.input = &input;
    platform.scrolls = &scrolls;
    platform.hotKeys = &hotKeys;
    platform.statusItems = &statusItems;
    platform.relauncher = &relauncher;
    platform.ownPid = static_cast<std::int32_t>(::getpid());
    if (previous) {
        platform.whenPreviousInstanceEnded = [&clock, pid = *previous](std::function<void()> ended) {
            whenProcessEnded(clock, pid, 10.0, std::move(ended));
        };
    }
    platform.sounds = &soundPlayer;
    platform.spaces = windows.spaces();
    platform.permissions = &permissions;
    platform.fileChooser = &fileChooser;
    platform.workspace = &workspace;
    platform.refreshCalendar = [&info] { info.refreshCalendar(); };
    platform.fileManager = &fileManager;
    platform.shelf = &shelf.shelf();
    platform.clipboard = &clipboard.history();
    platform.settingsPanes = &settingsPanes;
    platform.keyCode = macKeyCodeForKeyEvent;
    platform.keyboardCleaner = &keyboardCleaner;
    platform.colorSampler = &colorSampler;
    platform.makeWatchdogClock = [] { return std::make_unique<QtClock>(); };
    platform.observeSpaceChanges = [&desktops](std::function<void()> changed) {
        desktops.setChangeHandler(std::move(changed));
    };
    platform.prepareEngine = [&kit, &clipboard](QQmlEngine& engine) {
        installUiKit(engine, kit);
        engine.addImageProvider(QLatin1String(ClipboardPreviewProvider::name), new ClipboardPreviewProvider(clipboard.previews()));
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The modules loaded on demand (the note editor's web view): beside
        // the build's program, or where the install puts them.
        const QString programDir = QCoreApplication::applicationDirPath();
        engine.addImportPath(programDir + QStringLiteral("/../qmlplugins"));
        engine.addImportPath(programDir + QStringLiteral("/../lib/tarvio/qml"));
    };

    // Pointer effects, the walking companion and the modifier-key taps.
    const auto compositing = [c] { return compositorRunning(c, 0); };
    DesktopEffects effects(clock, input, screens, DesktopEffects::Host{
        .extra = [&model] { return model.settings().extra; },
        .reduceMotion = [&model] { return model.settings().reduceMotion; },
        .displayID = [&model] { return model.settings().displayID; },
        .accent = [&model] { return QColor(model.accentName()); },
        .screenLocked = [&model] { return model.screenIsLocked(); },
        .compositing = compositing,
        .modifiers = [&input] { return input.modifiers(); },
        .makeOverlay =
            [&screens, &clock](PointerDecoration& decoration) -> std::unique_ptr<EffectWindow> {
                return std::make_unique<PointerOverlayWindow>(screens.space(), decoration,
                                                              [&clock] { return clock.monotonicSeconds(); });
            },
        .makePet =
            [&screens, &clock, &model, compositing](const QString& character) -> std::unique_ptr<EffectWindow> {
                return std::make_unique<PetWindow>(
                    screens.space(), character, [&clock] { return storedform::secondsSince2001(clock.now()); },
                    [&model] { return model.settings().reduceMotion; }, compositing);
            },
    });
    KnockService knocks(clock, KnockService::Host{
        .extra = [&model] { return model.settings().extra; },
        .screenLocked = [&model] { return model.screenIsLocked(); },
        .secureInput = [] { return false; },
        .toggleExpanded = [&model](std::optional<IslandTab> tab) { model.toggleExpanded(tab); },
        .musicCommand = [&model](const QString& word) { model.media().musicCommand(word); },
        .toggleMicrophone = [&system] { system.microphoneMute().toggleMicrophone(); },
        .listen =
            [&input](std::function<void(KnockService::Event)> fn) {
                if (!fn) {
                    input.setOnKeys({});
                    return;
                }
                input.setOnKeys([fn](bool keyDown, std::uint32_t flags) {
                    fn({keyDown ? KnockService::Event::Type::keyDown : KnockService::Event::Type::flagsChanged, flags});
                });
            },
    });
    platform.onPress = [&effects] { effects.click(); };

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    TarvioDelegate delegate(model, system, platform, arguments);
    instance.setReceiver([&delegate](const QStringList& options) { delegate.handOver(options); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app,
                     [&delegate, &defaults, &claudeQuota, &codexUsage, &keyboardCleaner, &effects, &knocks] {
        keyboardCleaner.stop();
        claudeQuota.stop();
        codexUsage.stop();
        effects.stop();
        knocks.stop();
        delegate.applicationWillTerminate();
        defaults.flush();
    });
    delegate.applicationDidFinishLaunching();
    effects.sync();
    knocks.sync();
    QObject::connect(&model, &AppModel::settingsChanged, &app, [&effects, &knocks] {
        effects.sync();
        knocks.sync();
    });
    // Loading leaves freed heap pages behind; hand them back once it settles.
    clock.after(2.0, [] { ::malloc_trim(0); });
    return app.exec();
}
