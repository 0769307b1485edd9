// The GUI entry, loaded by the program entry when a window is wanted.
#include "app/gui/displaycheck.h"
#include "app/gui/islandpanel.h"
#include "app/gui/menubarmark.h"
#include "app/gui/singleinstance.h"
#include "app/gui/tarviodelegate.h"
#include "island/root/islandpanels.h"
#include "island/root/islandpreload.h"
#include "features/tools/toolsmodule.h"
#include "platform/linux/portalcolorsampler.h"
#include "platform/linux/autostartloginitem.h"
#include "island/state/appmodel.h"
#include "island/state/systemarea.h"
#include "features/clipboard/clipboardimagestore.h"
#include "features/clipboard/clipboardocr.h"
#include "features/clipboard/clipboardpreviews.h"
#include "features/clipboard/qml/clipboardpreviewprovider.h"
#include "features/clipboard/qml/clipboardsingletons.h"
#include "model/localizer.h"
#include "features/apps/appsmodule.h"
#include "features/apps/desktopapplications.h"
#include "platform/linux/ptyterminal.h"
#include "features/info/activity.h"
#include "features/info/calendar.h"
#include "features/info/infomodule.h"
#include "features/info/weather.h"
#include "features/notes/notesmodule.h"
#include "platform/linux/dbusnotifications.h"
#include "features/windows/windowsmodule.h"
#include "features/calls/callsmodule.h"
#include "features/calls/meetingalerts.h"
#include "features/calls/communicationapps.h"
#include "features/calls/qml/meetingalertwindow.h"
#include <QWindow>
#include "features/media/mediamodule.h"
#include "features/media/mediastate.h"
#include "platform/linux/x11mediakeys.h"
#include "platform/linux/qtaudiorecorder.h"
#include "features/media/recognition/songrecognition.h"
#include "features/system/audio/hudstate.h"
#include "features/system/keepawakestate.h"
#include "features/system/screenlockstate.h"
#include "features/system/audio/microphones.h"
#include "features/system/systemmodule.h"
#include "platform/apppaths.h"
#include "platform/ondemandmodule.h"
#include "platform/sharedwindowlist.h"
#include "platform/storedform.h"
#include "platform/linux/backlightbrightness.h"
#include "platform/linux/commandsettingspanes.h"
#include "platform/linux/gnomefocusstatus.h"
#include "platform/linux/desktopscreencapture.h"
#include "platform/linux/fprintdbiometrics.h"
#include "platform/linux/jsonfiledefaults.h"
#include "platform/linux/keyringsecretstore.h"
#include "platform/linux/qthttptransport.h"
#include "features/ai/aimodule.h"
#include "platform/linux/keyeventcode.h"
#include "platform/linux/linuxpasteboard.h"
#include "platform/linux/proccamerausage.h"
#include "platform/linux/pulsebackends.h"
#include "platform/linux/linuxaccessorybatteries.h"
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
#include "platform/linux/x11keyboardgrab.h"
#include "platform/linux/xtestsyntheticinput.h"
#include "platform/linux/atspiaccessibility.h"
#include "platform/linux/procprocesses.h"
#include "platform/linux/x11activation.h"
#include "platform/linux/desktopworkspace.h"
#include "platform/linux/dbusfilemanager.h"
#include "platform/linux/portalfilechooser.h"
#include "platform/linux/x11windowlist.h"
#include "platform/linux/x11windowmanager.h"
#include "platform/linux/x11windowserver.h"
#include "features/timer/focustimer.h"
#include "features/timer/timermodule.h"
#include "platform/linux/x11compositor.h"
#include "settings/shortcutrecorder.h"
#include "app/gui/modelbindings.h"
#include "island/islandmodule.h"
#include "update/updatemodule.h"
#include "platform/linux/giofileopener.h"
#include "platform/linux/mimeicons.h"
#include "platform/linux/udisksvolumes.h"
#include "platform/linux/libarchiveextractor.h"
#include "platform/linux/edscalendarstore.h"
#include "platform/linux/hwmonsmcdriver.h"
#include "platform/linux/qtcamera.h"
#include "platform/linux/procmachineload.h"
#include "platform/linux/psprocesslist.h"
#include "platform/linux/qtlocationsource.h"
#include "platform/linux/opensslsignatureverifier.h"
#include "features/shelf/shelfmodule.h"
#include "features/clipboard/clipboardmodule.h"
#include "ui/qmlinstance.h"
#include "ui/symbols.h"
#include "features/system/qml/volumepanel.h"
#include "ui/uikit.h"

#include <QDir>
#include <QFile>
#include <string_view>
#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqml.h>
#include <QSocketNotifier>
#include <QDir>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <cerrno>
#include <malloc.h>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <pwd.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_AiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_TimerPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_ToolsPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_ClipboardPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_NotesPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_UpdatePlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_AppsPlugin)

using namespace tarvio;

namespace {

// Start-up steps, timed by the benches (QT_LOGGING_RULES="tarvio.startup=true"
// with a message pattern holding %{time process}).
Q_LOGGING_CATEGORY(lcStartup, "tarvio.startup", QtWarningMsg)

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
    // The swap script's check of an update: headless, before any display
    // or instance check.
    if (argc == 3 && std::string_view(argv[1]) == "--verify-update") {
        QCoreApplication core(argc, argv);
        JsonFileDefaultsDomains defaults(AppPaths::fromEnvironment());
        return UpdateModule::verifyUpdateCommand(QString::fromLocal8Bit(argv[2]), defaults.standard(),
                                                 QCoreApplication::applicationDirPath(), OpenSslSignatureVerifier());
    }
    // Read before anything can start a child process.
    const std::optional<pid_t> previous = takeRelaunchWaitPid();

    qCDebug(lcStartup) << "main";
    if (!checkDisplay(argc, argv))
        return 1;
    // The note editor's web view is loaded late, as a QML module; with the
    // OpenGL scene graph it needs shared contexts from the start. The software
    // backend composites the page without them, and the shared context would
    // load the whole GL stack for nothing.
    if (qgetenv("QT_QUICK_BACKEND") != "software")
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
    qCDebug(lcStartup) << "application";

    // The island window's engine, made first: its loader thread reads the
    // resting island's views and registers their modules while this thread
    // makes the model and the areas.
    auto islandEngine = std::make_shared<QQmlEngine>();
    islandEngine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    auto islandPreloads = preloadRestingIsland(*islandEngine);

    QtClock clock;
    const AppPaths paths = AppPaths::fromEnvironment();
    JsonFileDefaultsDomains defaults(paths);

    // The sound server, the keyring and the accessibility bus load their
    // libraries after the first frame; what start-up asks of them waits.
    OnDemandBackendHold heldBackends;
    // System services; declared before the model, so they outlive it.
    OnDemandOutputAudio outputAudio(clock);
    OnDemandInputAudio inputAudio(clock);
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

    AppModel::Services services;
    services.soundPlayer = &soundPlayer;
    services.pasteboard = &pasteboard;
    FileClipboardImageStore clipboardImages(ClipboardModule::imagesFolder(paths));
    AppModel* languageSource = nullptr; // the model, once it exists
    TesseractClipboardOCR clipboardOCR([&languageSource] {
        return Localizer::resolvedLanguage(languageSource ? languageSource->settings().language : QStringLiteral("system"));
    });
    // No calendar, meeting panel, lock photo or song recognition yet.
    services.readContentInBackground = true;
    // Note reminders go to the desktop's notification server.
    DBusNotifications desktopNotifications;
    AppModel model(defaults, clock, paths, services);
    languageSource = &model;
    PortalFileChooser fileChooser;
    DBusFileManager fileManager;
    PtyTerminalProcesses terminals;
    AppsModule apps(clock, defaults.standard(), model, DesktopApplications::dataFoldersFromEnvironment(),
                    {.fileChooser = &fileChooser, .searchPath = qEnvironmentVariable("PATH"), .terminals = &terminals,
                     .homeFolder = QDir::homePath(),
                     .loginShell = [] {
                         const passwd* user = ::getpwuid(::getuid());
                         return user && user->pw_shell ? QString::fromLocal8Bit(user->pw_shell) : QString();
                     },
                     .fontInstalled = [](const QString& family) { return QFontDatabase::hasFamily(family); },
                     .fileManager = &fileManager, .showSettingsPage = [&model](const QString& page) { model.setSettingsPage(page); },
                     .closePalette = [&model] { model.setCommandPaletteOpen(false); }});
    ShelfModule shelf(clock, model, {.fileChooser = &fileChooser, .fileManager = &fileManager});
    ClipboardModule clipboard(clock, paths, model,
                              {&pasteboard, &activeApplication, &clipboardImages, &clipboardOCR, &apps.catalog()});
    model.islandHooks().clipCounts = [&clipboard] { return clipboard.history().clipCounts(); };
    // A copy of ours: on the clipboard, kept out of its history.
    const auto copyText = [&clipboard, &clock](const QString& text) {
        Clip clip;
        clip.id = QUuid::createUuid();
        clip.text = text;
        clip.createdAt = clock.now();
        clipboard.history().copyClip(clip);
    };
    NotesModule notes(clock, defaults.standard(), paths, model, {
        .notifications = &desktopNotifications,
        .programActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; },
        .copyText = copyText,
        .previewNotification = QCoreApplication::arguments().contains(QStringLiteral("--preview-native-notification")),
    });
    model.start();
    qCDebug(lcStartup) << "model";
    QtScreens screens(c, root);
    X11Permissions permissions(c, &inputAudio);
    X11InputMonitor input(c, root);
    X11WindowManager windowManager(clock, std::uint32_t(::getpid()));
    WindowsModule windows(clock, model, {.desktops = &desktops, .windows = &windowManager, .screens = &screens,
                                         .permissions = &permissions, .input = &input,
                                         .setSettingsPage = [&model](const QString& page) { model.setSettingsPage(page); }});
    QtHttpTransport http;
    CommandSettingsPanes settingsPanes;
    // The information area: weather over HTTPS for the city or the position,
    // and the machine's load, processes and sensors.
    QtLocationSource location(defaults.standard(), &settingsPanes);
    ProcMachineLoad machineLoad;
    PsProcessList processList;
    HwmonSMCDriver sensors;
    EdsCalendarStore calendarStore(clock);
    QtCamera camera;
    InfoModule info(clock, model, {.calendarStore = &calendarStore, .openCalendar = [&apps] { apps.openCalendar(); },
                                   .defaults = &defaults.standard(), .http = &http, .location = &location,
                                   .load = &machineLoad, .processes = &processList, .sensors = &sensors,
                                   .homeFolder = QDir::homePath(),
                                   .openSettingsPage = [&model](const QString& p) { model.setSettingsPage(p); model.openSettings(); },
                                   .input = &input, .applications = &activeApplication, .camera = &camera});
    AtspiAccessibility accessibility;
    OnDemandAudioClients audioClients(clock);
    // The desktop's windows, on a connection of their own: the island's
    // visibility and the calls area's scans follow their changes.
    auto windowList = std::make_shared<SharedWindowList>(std::make_shared<X11WindowList>());
    // Only the calling applications' processes are kept and read again.
    ProcProcesses processes([](const QString& identity) { return CommunicationApps::ownerOfLocal(identity).has_value(); });
    // A calling application by its key: its desktop entries, then its window or a fresh start.
    const auto callingApp = [&apps](const QString& key) -> std::optional<InstalledApplication> {
        for (const QString& id : CommunicationApps::localNames(key))
            if (auto app = apps.catalog().find(id))
                return app;
        return std::nullopt;
    };
    QuickMeetingAlertPanel meetingAlert(clock, {
        .screens = &screens,
        .settings = [&model]() -> const TarvioSettings& { return model.settings(); },
        .activeWindow = [c, root] { return quint32(x11activation::activeWindow(c, root)); },
        .activate = [c, root](quint32 w) { x11activation::activate(c, root, w); },
        .decorate = [c, root](QWindow& w) { x11activation::makeSticky(c, root, xcb_window_t(w.winId())); },
    });
    CallsModule calls(clock, model, {.calendar = info.calendar(),
                                     .panel = &meetingAlert,
                                     .openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); },
                                     .openCalendar = [&apps] { apps.openCalendar(); },
                                     .calls = {
                                         .audio = &audioClients,
                                         .accessibility = &accessibility,
                                         .processes = &processes,
                                         .iconFor = [callingApp](const QString& key) {
                                             const auto app = callingApp(key);
                                             return app ? CallsModule::iconAddress(app->iconName,
                                                                                   DesktopApplications::dataFoldersFromEnvironment())
                                                        : QString();
                                         },
                                         .openApp = [c, root, callingApp, &apps](const QString& key, qint64 pid) {
                                             if (const xcb_window_t w = x11activation::windowOfProcess(c, root, pid))
                                                 return x11activation::activate(c, root, w);
                                             if (const auto app = callingApp(key))
                                                 apps.catalog().launch(*app);
                                         },
                                         .activityClicked = [&model] { model.compactActivityClicked(MiniActivity::meeting); },
                                         .showActivityControls = [&model] { model.showMiniActivityControls(MiniActivity::meeting); },
                                         .readTrusted = [&permissions](std::function<void(bool)> done) {
                                             permissions.readAccessibilityTrusted(std::move(done));
                                         },
                                         .openAccessibilitySettings = [&settingsPanes] {
                                             settingsPanes.open(SettingsPanes::privacyPane("Accessibility"));
                                         },
                                         .watchWindows = [windowList](std::function<void()> changed) {
                                             return windowList->watchChanges(std::move(changed));
                                         },
                                     },
                                     .hooks = &model.islandHooks()});
    calls.start();
    calls.publish();
    std::function<void()> cancelRecognition; // the song recognition's, once it exists
    GioFileOpener fileOpener;
    X11KeyboardGrab keyboardGrab(c, root);
    DesktopScreenCapture capture(clock);
    UiKit* viewKit = nullptr; // the kit, once it exists: the gallery opens later
    // The outputs for the volume panel and the connection alerts; the
    // batteries of the accessories around.
    OnDemandOutputDevices outputDevices(clock);
    outputDevices.start();
    LinuxAccessoryBatteries accessoryBatteries;
    SystemModule system(clock, defaults.standard(), model,
                        {.outputAudio = &outputAudio, .brightness = &brightness, .inputAudio = &inputAudio,
                         .sounds = &soundPlayer, .cameraUsage = &cameraUsage, .screenLock = &screenLock,
                         .powerSource = &powerSource, .idleTime = &idleTime, .focusStatus = &focusStatus,
                         .keepAwake = &keepAwake, .spaces = windows.spaces(),
                         .accessories = &accessoryBatteries, .outputDevices = &outputDevices,
                         .settingsPanes = &settingsPanes,
                         .cancelRecognitionIfListening = [&cancelRecognition] { if (cancelRecognition) cancelRecognition(); },
                         .dismissMeetingAlert = [&calls] { calls.dismissAlert(); },
                         .cameraPhotosFolder = paths.cameraPhotosFolder(), .camera = &camera,
                         .permissions = &permissions, .fileManager = &fileManager, .fileOpener = &fileOpener,
                         .keyboardGrab = &keyboardGrab, .capture = &capture,
                         .prepareEngine = [&viewKit](QQmlEngine& engine) {
                             if (viewKit)
                                 installUiKit(engine, *viewKit);
                             engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
                         }});
    connectSystemArea(model, system);
    system.start();
    system.publish();
    // Now Playing through the adapter program beside the executable, lyrics over HTTP; the media keys.
    X11MediaKeys mediaKeys(c, root);
    QtAudioRecorder recorder;
    KeyringSecretStore secrets;
    MediaModule media(clock, defaults.standard(), model,
                      {.applications = &apps.catalog(), .programFolder = QCoreApplication::applicationDirPath(),
                       .http = &http, .version = QStringLiteral(PROJECT_VERSION),
                       .preview = {.mixerOpen = [&model] { return model.mediaPreviewMixerOpen(); },
                                   .setMixerOpen = [&model](bool open) { model.setMediaPreviewMixerOpen(open); },
                                   .attached = [&model] { return model.isAttachedToEdge(); },
                                   .activityClicked = [&model] { model.compactActivityClicked(MiniActivity::music); },
                                   .watch = [&model](std::function<void()> changed) {
                                       QObject::connect(&model, &AppModel::previewsChanged, &model, changed);
                                       QObject::connect(&model, &AppModel::islandLayoutChanged, &model, changed);
                                   }},
                       .keys = &mediaKeys,
                       .handleKey = [&system](int code) { return system.hudState().handleSystemHUDKey(code); },
                       .watchKeys = [&model, &system](std::function<void()> changed) {
                           QObject::connect(&system.screenLockState(), &ScreenLockState::screenIsLockedChanged, &model, changed);
                           QObject::connect(&model, &AppModel::liveActivityInputsChanged, &model, changed);
                       },
                       .brightness = &brightness,
                       .recorder = &recorder,
                       .secrets = &secrets,
                       .microphoneMuted = [&system] { return system.microphoneMute().muted(); },
                       .setMicrophoneMuted =
                           [&system](bool mute, std::function<void(bool)> done) {
                               system.microphoneMute().setMuted(mute, [done = std::move(done)](std::vector<InputDevice> d) {
                                   if (done)
                                       done(microphonesMuted(d));
                               });
                           },
                       .copyText = copyText,
                       .runtimeFolder = paths.runtimeFolder()});
    cancelRecognition = [&media] { if (SongRecognition* r = media.recognition()) r->cancelIfListening(); };
    // The countdown, the pointer effects, the walking companion and the modifier-key taps.
    TimerModule timer(clock, defaults.standard(), paths, model,
                      {.input = &input, .screens = &screens, .compositing = [c] { return compositorRunning(c, 0); },
                       .musicCommand = [&media](const QString& word) { media.state().musicCommand(word); },
                       .toggleMicrophone = [&system] { system.microphoneMute().toggleMicrophone(); }});
    model.onPomodoroCompletionDismissed = [&timer] { timer.completionDismissed(); };
    timer.start();
    timer.publish();
    if (info.activity()) info.activity()->setCountdownRunning([&timer] { return timer.focusTimer().end().has_value(); });
    XTestSyntheticInput syntheticInput;
    DesktopWorkspace workspace;
    ToolsModule tools(clock, defaults.standard(), model,
                      {.pasteboard = &pasteboard,
                       .applications = &activeApplication,
                       .accessibility = &accessibility,
                       .input = &syntheticInput,
                       .permissions = &permissions,
                       .copyText = copyText,
                       .adoptChangeCount = [&clipboard](std::int64_t n) { clipboard.history().adoptChangeCount(n); },
                       .ownPid = QCoreApplication::applicationPid(),
                       .workspace = &workspace,
                       .openSettingsPage =
                           [&model](const QString& page) {
                               model.setSettingsPage(page);
                               model.openSettings();
                           },
                       .http = &http,
                       .preferredLanguage = QLocale::system().uiLanguages().value(0, QStringLiteral("en"))});
    tools.start();
    tools.publish();
    clipboard.start();
    notes.start();
    info.start();
    shelf.publish();
    windows.publish();
    windows.start();
    info.publish();
    clipboard.publish();
    notes.publish();
    // Now Playing's adapter and the media keys start after the first frame.
    media.publish();
    apps.publish();
    qCDebug(lcStartup) << "areas";

    // The views reach the model and the panels as singletons.
    QmlInstance<AppModel>::set(&model);
    PortalColorSampler colorSampler(clock);
    // The island's view-models, before the window that shows them.
    QPointer<TarvioDelegate> window; // the delegate below, once it exists
    IslandModule island(model, clock, system, calls, timer.focusTimer(), tools.stopwatch(), media.state(),
                        {&permissions, &settingsPanes, &system.keyboardCleaner(), &colorSampler,
                         [](const QUrl& url) { QDesktopServices::openUrl(url); }, media.recognition()},
                        TarvioDelegate::islandShell(window));
    island.publish();
    qCDebug(lcStartup) << "island view-models";

    // The assistant and the account-limit readers.
    AiModule ai(clock, defaults.standard(), model,
                {.http = &http, .secrets = &secrets, .pasteboard = &pasteboard, .version = PROJECT_VERSION,
                 .setSettingsPage = [&model](const QString& page) { model.setSettingsPage(page); }});
    ai.start();
    ai.publish();
    // Self-update and the Downloads watcher.
    const OpenSslSignatureVerifier signatures;
    const LibArchiveExtractor archives;
    UDisksVolumes volumes;
    UpdateModule update(clock, defaults.standard(), model,
                        {.http = &http, .secrets = &secrets, .runningVersion = QStringLiteral(PROJECT_VERSION),
                         .executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                         .terminate = [] { QCoreApplication::quit(); },
                         .fileManager = &fileManager, .opener = &fileOpener, .volumes = &volumes,
                         .verifier = &signatures, .extractor = &archives,
                         .runtimeFolder = paths.runtimeFolder(),
                         .iconPng = [](const QString& path) { return mimeIconPng(path, 128); },
                         .pid = qint64(::getpid())});
    update.start();
    update.publish();
    qCDebug(lcStartup) << "assistant and updates";

    UiKit kit(clock);
    viewKit = &kit;
    meetingAlert.setPrepareEngine([&kit](QQmlEngine& engine) {
        installUiKit(engine, kit);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    });
    // The volume panel, for the panel's views.
    AppModelVolumePanelBackend volumeBackend(model, system.hudState(), &outputAudio, volumePanelDevices(outputDevices),
                                             {[&system] { system.hudState().toggleMute(); },
                                              [&system](double level) { system.hudState().setVolume(level); },
                                              [&system](double volume, bool muted) {
                                                  system.hudState().setOutputAudio(volume, muted);
                                              }});
    VolumePanelModel volumePanel(volumeBackend);
    connectVolumePanel(volumePanel, volumeBackend);
    QmlInstance<VolumePanelModel>::set(&volumePanel);
    // Typography, haptics, the kit's translator and the quick settings
    // follow the settings from now on.
    connectUiKitToModel(kit, model, {&island.quickSettings()});
    kit.appearance.refresh();
    qCDebug(lcStartup) << "kit";

    X11WindowServer windowServer(c, root, 0);
    X11ScrollMonitor scrolls(c, root);
    X11HotKeys hotKeys(c, root);
    SpawnRelauncher relauncher;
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
    AutostartLoginItem loginItem(AutostartLoginItem::defaultConfigHome(), QCoreApplication::applicationFilePath(),
                                 Localizer::withPublicName(QStringLiteral("Tarvio")));
    platform.loginItem = &loginItem;
    platform.spaces = windows.spaces();
    platform.displaysChanged = [&windows] { windows.displaysChanged(); };
    platform.screenLockChanged = [&windows](bool locked) { windows.screenLockChanged(locked); };
    platform.snapPalettePresenting = [&windows] { return windows.snap().presenting(); };
    platform.permissions = &permissions;
    platform.fileChooser = &fileChooser;
    platform.workspace = &workspace;
    platform.refreshCalendar = [&info] { info.refreshCalendar(); };
    platform.hasWeatherSource = [&info] { return info.weather() && info.weather()->hasWeatherSource(); };
    platform.weather = info.weather();
    platform.calendar = info.calendar();
    platform.openCalendar = [&apps] { apps.openCalendar(); };
    platform.previewMeetingAlert = [&calls] { calls.meetingAlerts().previewMeetingAlert(true); };
    platform.activity = info.activity();
    platform.fileManager = &fileManager;
    platform.requestLocationPermission = [&info] {
        if (info.weather())
            info.weather()->requestLocationPermission();
    };
    platform.shelf = &shelf.shelf();
    platform.clipboard = &clipboard.history();
    platform.settingsPanes = &settingsPanes;
    platform.backupStores = {.parlo = notes.parlo(), .clipboardLists = &clipboard.savedLists(), .todos = notes.todos(),
                             .weather = info.weather(), .quickSearch = &tools.quickSearch(), .launcher = &apps.launcher(),
                             .translation = &tools.workbench(), .defaults = &defaults.standard()};
    platform.calendarNeedsPermission = [&info] { return !info.calendar() || info.calendar()->needsPermission(); };
    FprintdBiometrics biometrics(QDBusConnection::systemBus());
    platform.biometrics = &biometrics;
    platform.capture = &capture;
    platform.locationGranted = [&location] {
        return location.authorization() == LocationSource::Authorization::authorized;
    };
    platform.keyCode = macKeyCodeForKeyEvent;
    platform.media = &media.state();
    platform.makeWatchdogClock = [] { return std::make_unique<QtClock>(); };
    platform.observeSpaceChanges = [&desktops](std::function<void()> changed) {
        desktops.setChangeHandler(std::move(changed));
    };
    // The delegate's own from now on: the engine goes with the window.
    platform.engine = std::move(islandEngine);
    platform.prepareEngine = [&kit, &clipboard, &media](QQmlEngine& engine) {
        installUiKit(engine, kit);
        engine.addImageProvider(QLatin1String("tarvio-media"), media.makeArtworkProvider());
        engine.addImageProvider(QLatin1String(ClipboardPreviewProvider::name), new ClipboardPreviewProvider(clipboard.previews()));
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The modules loaded on demand (the note editor's web view): beside
        // the build's program, or where the install puts them.
        const QString programDir = QCoreApplication::applicationDirPath();
        engine.addImportPath(programDir + QStringLiteral("/../qmlplugins"));
        engine.addImportPath(programDir + QStringLiteral("/../lib/tarvio/qml"));
    };

    // What the resting island's first frame does without: the libraries of
    // the sound server, keyring and accessibility bus, Now Playing and the
    // media keys, and the greeting's handwriting font.
    // The notes tab's view, compiled ten seconds after the first frame: its
    // first open waits for no compile. Sooner, the compile competed with a
    // first start's greeting and guide on a busy two-core machine, whose
    // frames then came late enough to show two faces at once.
    std::weak_ptr<QQmlEngine> viewsEngine = platform.engine;
    platform.afterFirstFrame = [&heldBackends, &media, &clock, viewsEngine] {
        heldBackends.release();
        media.start();
        registerHandwritingFont();
        clock.after(10.0, [viewsEngine, &clock] {
            if (const auto engine = viewsEngine.lock())
                NotesModule::compileTabAhead(*engine);
            // What the compile freed goes back, as start-up's does.
            clock.after(2.0, [] { ::malloc_trim(0); });
        });
        qCDebug(lcStartup) << "after first frame";
    };
    platform.onPress = [&timer] { timer.click(); };
    platform.checkForUpdates = [&update] { update.checkForUpdates(); };
    // The areas' global hot keys.
    platform.areaHotKeys.set(GlobalShortcutAction::pomodoro, [&timer] { timer.focusTimer().startOrOpenPomodoro(); });
    for (const auto& [action, zone] : {std::pair{GlobalShortcutAction::snapLeft, WindowSnapZone::left},
                                       std::pair{GlobalShortcutAction::snapFull, WindowSnapZone::full},
                                       std::pair{GlobalShortcutAction::snapRight, WindowSnapZone::right}})
        platform.areaHotKeys.set(action, [&windows, zone = zone] { windows.snap().snapFocused(zone); });
    if (SpacesService* spaces = windows.spaces()) {
        platform.areaHotKeys.set(GlobalShortcutAction::previousSpace, [spaces] { moveToNeighbourSpace(*spaces, -1); });
        platform.areaHotKeys.set(GlobalShortcutAction::nextSpace, [spaces] { moveToNeighbourSpace(*spaces, 1); });
    }

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    TarvioDelegate delegate(model, system, std::move(platform), arguments);
    windows.snap().onPresentationChange = [&delegate] { delegate.snapPaletteChanged(); };
    window = &delegate;
    instance.setReceiver([&delegate](const QStringList& options) { delegate.handOver(options); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app,
                     [&delegate, &defaults, &notes, &ai, &tools, &system, &timer, &windows, &update, &apps] {
        update.stop();
        apps.stop();
        tools.stop();
        system.stop();
        windows.stop();
        // The full save that follows holds every note: the cancelled debounce loses nothing.
        notes.stop();
        ai.stop();
        timer.stop();
        delegate.applicationWillTerminate();
        defaults.flush();
    });
    // What start-up asked of the calendar loaded nothing; the first view or
    // meeting alert that asks from now on (a panel opened on Home at launch
    // among them) loads the server's libraries.
    calendarStore.loadWhenAsked();
    delegate.applicationDidFinishLaunching();
    // The window's load holds what the preloads read.
    islandPreloads.clear();
    qCDebug(lcStartup) << "launched";
    timer.startEffects();
    // Loading leaves freed heap pages behind; hand them back once it settles.
    clock.after(2.0, [] { ::malloc_trim(0); });
    return app.exec();
}
