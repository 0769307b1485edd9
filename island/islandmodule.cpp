#include "island/islandmodule.h"

#include "features/media/recognition/songrecognition.h"
#include "features/system/display/screencapturelauncher.h"
#include "features/system/input/keyboardcleaner.h"
#include "features/system/systemmodule.h"
#include "island/banner/bannerview.h"
#include "island/guide/permissionguide.h"
#include "island/header/headerviewmodel.h"
#include "island/morph/morphhost.h"
#include "island/panel/appmodelquicksettings.h"
#include "island/pill/pillviewmodel.h"
#include "island/root/islandrootmodel.h"
#include "island/state/appmodel.h"
#include "island/whatsnew/releasenotes.h"
#include "platform/settingspanes.h"
#include "ui/qmlinstance.h"

#include <QCoreApplication>

namespace tarvio {

IslandModule::IslandModule(AppModel& model, Clock& clock, SystemModule& system, CallsModule& calls,
                           FocusTimer& timer, Stopwatch& stopwatch, MediaState& media, Platform platform,
                           Shell shell)
    : m_p(std::move(platform))
{
    m_permissionGuide = std::make_unique<PermissionGuide>(model, m_p.permissions, m_p.settingsPanes, clock);
    m_releaseNotes = std::make_unique<ReleaseNotes>(model, [] { return QCoreApplication::applicationVersion(); });

    IslandRootModel::Shell rootShell;
    rootShell.mouseLocation = [ask = shell.mouseLocation]() -> std::optional<ScreenPoint> {
        return ask ? ask() : std::nullopt;
    };
    rootShell.islandSurfaceFrame = [ask = shell.islandSurfaceFrame]() -> std::optional<ScreenRect> {
        return ask ? ask() : std::nullopt;
    };
    m_root = std::make_unique<IslandRootModel>(model, system, clock, std::move(rootShell));

    HeaderViewModel::Hooks headerHooks;
    headerHooks.cleaner = m_p.keyboardCleaner;
    headerHooks.colorSampler = m_p.colorSampler;
    headerHooks.openSystemCapture = [&system](bool video) {
        system.screenCapture().openSystemCapture(video ? ScreenCapture::Mode::video : ScreenCapture::Mode::screenshot);
    };
    if (SongRecognition* r = m_p.recognition) {
        headerHooks.recognitionListening = [r] { return r->listening(); };
        headerHooks.startRecognition = [r] { r->start(); };
        headerHooks.cancelRecognition = [r] { r->cancel(); };
    }
    m_header = std::make_unique<HeaderViewModel>(model, system, timer, stopwatch, *m_root->panel(), clock,
                                                 std::move(headerHooks));
    m_bannerView = std::make_unique<BannerView>(model);

    PillViewModel::Services pillServices;
    pillServices.openURL = m_p.openURL;
    m_pill = std::make_unique<PillViewModel>(model, system, calls, timer, stopwatch, media, std::move(pillServices));

    // The morphing previews; only secure song links leave the program.
    morph::MorphHost::Hooks morphHooks;
    morphHooks.stopKeyboardCleaning = [cleaner = m_p.keyboardCleaner] {
        if (cleaner)
            cleaner->stop();
    };
    morphHooks.openURL = [open = m_p.openURL, panes = m_p.settingsPanes](const QUrl& url) {
        // The desktop's settings panes are named by addresses of their own.
        if (panes && url.toString().startsWith(QLatin1String(SettingsPanes::prefix)))
            panes->open(url.toString());
        else if (open && url.scheme() == QLatin1String("https"))
            open(url);
    };
    if (SongRecognition* r = m_p.recognition) {
        morphHooks.recognition = [r] {
            morph::RecognitionState state;
            state.listening = r->listening();
            state.title = r->title();
            state.artist = r->artist();
            state.message = r->message();
            state.artwork = r->artwork() ? r->artwork()->toString() : QString();
            state.musicURL = r->musicURL() ? r->musicURL()->toString() : QString();
            return state;
        };
        morphHooks.startRecognition = [r] { r->start(); };
        morphHooks.cancelRecognition = [r] { r->cancel(); };
        morphHooks.copyRecognitionResult = [r] { r->copyResult(); };
    }
    morphHooks.openScreenRecording = [&system] {
        system.screenCapture().openSystemCapture(ScreenCapture::Mode::video);
        return true; // a tool that failed to start has its own banner
    };
    m_morph = std::make_unique<morph::MorphHost>(model, system, timer, stopwatch, std::move(morphHooks));
    if (SongRecognition* r = m_p.recognition)
        QObject::connect(r, &SongRecognition::changed, m_morph.get(), &morph::MorphHost::changed);

    m_quickSettingsSource = std::make_unique<AppModelQuickSettingsSource>(model);
    m_quickSettings = std::make_unique<QuickSettingsModel>(*m_quickSettingsSource);
}

IslandModule::~IslandModule() = default;

void IslandModule::publish()
{
    QmlInstance<PermissionGuide>::set(m_permissionGuide.get());
    QmlInstance<ReleaseNotes>::set(m_releaseNotes.get());
    QmlInstance<IslandRootModel>::set(m_root.get());
    QmlInstance<HeaderViewModel>::set(m_header.get());
    QmlInstance<BannerView>::set(m_bannerView.get());
    QmlInstance<PillViewModel>::set(m_pill.get());
    QmlInstance<morph::MorphHost>::set(m_morph.get());
    QmlInstance<QuickSettingsModel>::set(m_quickSettings.get());
}

} // namespace tarvio
