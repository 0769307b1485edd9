// The model's system readings and alerts: the objects that own their rules,
// the state they borrow from the model and the duties of the tick.
#include "island/state/appmodel.h"

#include "features/system/batteryalerts.h"
#include "features/system/batterystatus.h"
#include "features/system/breakreminders.h"
#include "features/system/camerastate.h"
#include "features/system/hudstate.h"
#include "features/calls/meetingalerts.h"
#include "features/system/microphones.h"
#include "features/system/screenlockstate.h"
#include "features/calls/meetingalertpanel.h"
#include "features/system/systemalerts.h"
#include "platform/powersource.h"

namespace tarvio {

struct AppModel::Alerts {
    const Services* services = nullptr; // the model's
    std::unique_ptr<BatteryReader> reader;
    std::unique_ptr<BatteryAlerts> battery;
    std::unique_ptr<HudState> hud;
    std::unique_ptr<SystemAlerts> system;
    std::unique_ptr<MeetingAlerts> meetings;
    std::unique_ptr<BreakReminders> breaks;
    std::unique_ptr<MicrophoneMute> microphones;
    std::unique_ptr<ScreenLockState> lock;
    std::unique_ptr<CameraState> camera;
};

namespace {
void deleteAlerts(AppModel::Alerts* a) { delete a; }
} // namespace

AppModel::AlertsPtr AppModel::makeAlerts(AppModel& m)
{
    AlertsPtr owner(new Alerts, &deleteAlerts);
    Alerts* a = owner.get();
    a->services = &m.m_services;

    a->battery = std::make_unique<BatteryAlerts>(m, BatteryAlerts::Host{
        .publish = [&m](std::optional<BatteryStatus>) { Q_EMIT m.batteryChanged(); },
        .powerSourceChanged = [a] { a->hud->powerSourceChanged(); },
        .glow =
            [&m](BatteryScreenGlowPolicy::Tone tone) {
                if (m.onBatteryScreenGlow)
                    m.onBatteryScreenGlow(tone);
            },
    });
    a->reader = std::make_unique<BatteryReader>(
        m.m_clock, [a] { return a->services->powerSource; },
        [a](std::optional<BatteryStatus> status) { a->battery->applyBatteryStatus(status); });

    a->hud = std::make_unique<HudState>(m.m_clock, m, HudState::Host{
        .onboardingOpen = [&m] { return m.m_onboardingOpen; },
        .keyboardCleaning = [&m] { return m.m_liveInputs.keyboardCleaning; },
        .outputAudio = [&m] { return m.m_services.outputAudio; },
        .brightness = [&m] { return m.m_services.brightness; },
        .checkPowerSource =
            [a](std::function<void(bool)> answer) {
                PowerSource* source = a->services->powerSource;
                if (!source)
                    return answer(false);
                source->read([a, answer = std::move(answer)](std::optional<BatteryReading> reading) {
                    const auto& published = a->battery->battery();
                    // No battery at all passes the check.
                    const bool differs = reading && (!published || published->externalPower != reading->externalPower);
                    if (differs)
                        a->reader->updateBattery();
                    answer(differs);
                });
            },
        .batteryBannerShown = [&m] { return m.m_banner && m.m_banner->isBattery; },
        .collapsingExpanded = [&m] { return m.m_collapsingExpanded; },
        .stopCollapse = [&m] { m.stopCollapse(); },
        .closePanel = [&m] { m.closePanel(); },
    });

    a->system = std::make_unique<SystemAlerts>(m.m_clock, m, SystemAlerts::Host{
        .onboardingOpen = [&m] { return m.m_onboardingOpen; },
        .banner = [&m]() -> const std::optional<IslandBanner>& { return m.m_banner; },
        .pendingBannerCount = [&m] { return int(m.m_pendingBanners.size()); },
        .cameraDeviceName = [a] { return a->camera->cameraDeviceName(); },
        .spaces = [a] { return a->services->spaces; },
    });

    a->meetings = std::make_unique<MeetingAlerts>(m.m_clock, m, MeetingAlerts::Host{
        .calendar = [a] { return a->services->calendar; },
        .panel = [a] { return a->services->meetingPanel; },
        .openURL =
            [a](const QUrl& url) {
                if (a->services->openURL)
                    a->services->openURL(url);
            },
        .openCalendar =
            [a] {
                if (a->services->openCalendar)
                    a->services->openCalendar();
            },
        .meetingStarted = [&m] { return m.m_liveInputs.meetingStarted; },
    });

    a->breaks = std::make_unique<BreakReminders>(m.m_clock, m.defaults(), m, BreakReminders::Host{
        .cameraInUse = [a] { return a->camera->cameraInUse(); },
        .screenRecordingActive = [&m] { return m.m_liveInputs.screenRecordingActive; },
        .idleTime = [a] { return a->services->idleTime; },
        .focus = [a] { return a->services->focusStatus; },
    });

    a->microphones = std::make_unique<MicrophoneMute>(m.m_clock, m.defaults(), m, MicrophoneMute::Host{
        .input = [&m] { return m.m_services.inputAudio; },
        .cancelRecognitionIfListening =
            [a] {
                if (a->services->cancelRecognitionIfListening)
                    a->services->cancelRecognitionIfListening();
            },
    });

    a->lock = std::make_unique<ScreenLockState>(m.m_clock, m, ScreenLockState::Host{
        .screenLock = [&m] { return m.m_services.screenLock; },
        .sounds = [&m] { return m.m_services.soundPlayer; },
        .takeLockPhoto =
            [a] {
                if (a->services->takeLockPhoto)
                    a->services->takeLockPhoto();
            },
        .dismissMeetingAlert =
            [a] {
                if (a->services->meetingPanel)
                    a->services->meetingPanel->dismiss(false);
            },
        .dropBanners =
            [&m] {
                m.m_bannerTask.cancel();
                m.m_pendingBanners.clear();
                m.setBanner(std::nullopt);
                Q_EMIT m.bannerChanged();
            },
        .closePanel =
            [&m] {
                m.m_expandedCollapseTask.cancel();
                m.setCollapsingExpanded(false);
                m.setExpanded(false);
                m.setCommandPaletteOpen(false);
                m.layoutChanged();
            },
        .closeTransientViews =
            [&m] {
                m.setMediaHoverOpen(false);
                m.setMediaPreviewMixerOpen(false);
                m.setKeyboardUnlockOpen(false);
                m.setOtherActivityHover(std::nullopt);
                m.hudState().hideDisplays();
                m.setTransientInteraction(false);
                m.layoutChanged();
            },
    });

    a->camera = std::make_unique<CameraState>(m.m_clock, m, CameraState::Host{
        .usage = [a] { return a->services->cameraUsage; },
        .mirrorVisible = [&m] { return m.cameraMirrorVisible(); },
        .showAlert = [a] { a->system->previewCameraAlert(); },
    });
    return owner;
}

void AppModel::observePowerSource() { m_alerts->reader->observe(m_services.powerSource); }

BatteryAlerts& AppModel::batteryAlerts() { return *m_alerts->battery; }
HudState& AppModel::hudState() { return *m_alerts->hud; }
const HudState& AppModel::hudState() const { return *m_alerts->hud; }
SystemAlerts& AppModel::systemAlerts() { return *m_alerts->system; }
MeetingAlerts& AppModel::meetingAlerts() { return *m_alerts->meetings; }
BreakReminders& AppModel::breakReminders() { return *m_alerts->breaks; }
MicrophoneMute& AppModel::microphoneMute() { return *m_alerts->microphones; }
ScreenLockState& AppModel::screenLockState() { return *m_alerts->lock; }
CameraState& AppModel::camera() { return *m_alerts->camera; }

void AppModel::setCameraMirrorVisible(bool visible)
{
    if (m_cameraMirrorVisible == visible)
        return;
    m_cameraMirrorVisible = visible;
    Q_EMIT cameraMirrorVisibleChanged();
}
bool AppModel::screenIsLocked() const { return m_alerts->lock->screenIsLocked(); }

std::optional<BatteryReading> AppModel::battery() const { return m_alerts->battery->battery(); }

QVariantMap AppModel::batteryMap() const
{
    const auto& b = m_alerts->battery->battery();
    if (!b)
        return {};
    QVariantMap map{{QStringLiteral("percent"), b->percent},
                    {QStringLiteral("externalPower"), b->externalPower},
                    {QStringLiteral("charging"), b->charging}};
    if (b->remainingMinutes)
        map.insert(QStringLiteral("remainingMinutes"), *b->remainingMinutes);
    return map;
}

void AppModel::updateBattery() { m_alerts->reader->updateBattery(); }
void AppModel::pollBattery(bool slowPass) { m_alerts->reader->poll(slowPass); }
void AppModel::previewBatteryAlert() { m_alerts->battery->previewBatteryAlert(); }
bool AppModel::handleSystemHUDKey(int key) { return m_alerts->hud->handleSystemHUDKey(key); }
void AppModel::hudPointerChanged(bool inside) { m_alerts->hud->hudPointerChanged(inside); }
void AppModel::toggleMute() { m_alerts->hud->toggleMute(); }
void AppModel::setVolume(double level) { m_alerts->hud->setVolume(level); }
void AppModel::setBrightness(double level) { m_alerts->hud->setBrightness(level); }
void AppModel::previewVolumeHUD() { m_alerts->hud->previewVolumeHUD(); }
void AppModel::previewBrightnessHUD() { m_alerts->hud->previewBrightnessHUD(); }
void AppModel::showCapsLockHUD(bool isOn) { m_alerts->system->showCapsLockHUD(isOn); }
void AppModel::showSpaceChangeAlert(bool preview) { m_alerts->system->showSpaceChangeAlert(preview); }
void AppModel::previewCameraAlert() { m_alerts->system->previewCameraAlert(); }
void AppModel::previewMeetingAlert(bool fullscreen) { m_alerts->meetings->previewMeetingAlert(fullscreen); }
QString AppModel::meetingElapsed() const { return m_alerts->meetings->meetingElapsed(m_clock.now()); }
void AppModel::toggleMicrophone() { m_alerts->microphones->toggleMicrophone(); }
void AppModel::lockScreen() { m_alerts->lock->lockScreen(); }
void AppModel::previewScreenLockIsland(bool locked) { m_alerts->lock->previewScreenLockIsland(locked); }
void AppModel::previewScreenLockSound(bool locked) { m_alerts->lock->previewScreenLockSound(locked); }

} // namespace tarvio
