#include "features/system/systemmodule.h"

#include "features/system/audio/connectionsservice.h"
#include "features/system/batteryalerts.h"
#include "features/system/camera/cameraphotolibrary.h"
#include "features/system/camera/lockcameracapture.h"
#include "features/system/display/screencapturelauncher.h"
#include "features/system/input/keyboardcleaner.h"
#include "features/system/qml/cameraphotogallery.h"
#include "features/system/power/accessoryscan.h"
#include "features/system/power/bluetoothpermission.h"
#include "features/system/power/connectedbatterydevices.h"
#include "features/system/qml/systempanels.h"
#include "features/system/breakreminders.h"
#include "features/system/camerastate.h"
#include "features/system/audio/hudstate.h"
#include "features/system/keepawakestate.h"
#include "features/system/audio/microphones.h"
#include "features/system/qml/systemcards.h"
#include "features/system/screenlockstate.h"
#include "features/system/systemalerts.h"
#include "platform/outputaudio.h"
#include "platform/powersource.h"
#include "platform/screenlock.h"
#include "ui/qmlinstance.h"

#include <algorithm>

namespace tarvio {

SystemModule::SystemModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform, QObject* parent)
    : QObject(parent), m_clock(clock), m_island(island), m_platform(std::move(platform))
{
    IslandContext& m = island;

    m_battery = std::make_unique<BatteryAlerts>(m, BatteryAlerts::Host{
        .publish = [this](std::optional<BatteryStatus>) { Q_EMIT batteryChanged(); },
        .powerSourceChanged = [this] { m_hud->powerSourceChanged(); },
        .glow =
            [this](BatteryScreenGlowPolicy::Tone tone) {
                if (onBatteryScreenGlow)
                    onBatteryScreenGlow(tone);
            },
    });
    m_reader = std::make_unique<BatteryReader>(
        m_clock, [this] { return m_platform.powerSource; },
        [this](std::optional<BatteryStatus> status) { m_battery->applyBatteryStatus(status); });

    m_hud = std::make_unique<HudState>(m_clock, m, HudState::Host{
        .onboardingOpen = [&m] { return m.onboardingOpen(); },
        .keyboardCleaning = [&m] { return m.liveActivityInputs().keyboardCleaning; },
        .outputAudio = [this] { return m_platform.outputAudio; },
        .brightness = [this] { return m_platform.brightness; },
        .checkPowerSource =
            [this](std::function<void(bool)> answer) {
                PowerSource* source = m_platform.powerSource;
                if (!source)
                    return answer(false);
                source->read([this, answer = std::move(answer)](std::optional<BatteryReading> reading) {
                    const auto& published = m_battery->battery();
                    // No battery at all passes the check.
                    const bool differs = reading && (!published || published->externalPower != reading->externalPower);
                    if (differs)
                        m_reader->updateBattery();
                    answer(differs);
                });
            },
        .batteryBannerShown = [&m] { return m.banner() && m.banner()->isBattery; },
        .collapsingExpanded = [&m] { return m.collapsingExpanded(); },
        .stopCollapse = [&m] { m.stopCollapse(); },
        .closePanel = [&m] { m.closePanel(); },
    });

    m_system = std::make_unique<SystemAlerts>(m_clock, m, SystemAlerts::Host{
        .onboardingOpen = [&m] { return m.onboardingOpen(); },
        .banner = [&m]() -> const std::optional<IslandBanner>& { return m.banner(); },
        .pendingBannerCount = [&m] { return m.pendingBannerCount(); },
        .cameraDeviceName = [this] { return m_camera->cameraDeviceName(); },
        .spaces = [this] { return m_platform.spaces; },
    });

    m_breaks = std::make_unique<BreakReminders>(m_clock, defaults, m, BreakReminders::Host{
        .cameraInUse = [this] { return m_camera->cameraInUse(); },
        .screenRecordingActive = [&m] { return m.liveActivityInputs().screenRecordingActive; },
        .idleTime = [this] { return m_platform.idleTime; },
        .focus = [this] { return m_platform.focusStatus; },
    });

    m_microphones = std::make_unique<MicrophoneMute>(m_clock, defaults, m, MicrophoneMute::Host{
        .input = [this] { return m_platform.inputAudio; },
        .cancelRecognitionIfListening =
            [this] {
                if (m_platform.cancelRecognitionIfListening)
                    m_platform.cancelRecognitionIfListening();
            },
    });

    m_lock = std::make_unique<ScreenLockState>(m_clock, m, ScreenLockState::Host{
        .screenLock = [this] { return m_platform.screenLock; },
        .sounds = [this] { return m_platform.sounds; },
        .takeLockPhoto =
            [this] {
                if (m_platform.takeLockPhoto)
                    m_platform.takeLockPhoto();
            },
        .dismissMeetingAlert =
            [this] {
                if (m_platform.dismissMeetingAlert)
                    m_platform.dismissMeetingAlert();
            },
        .dropBanners =
            [this] {
                if (dropBannersOnLock)
                    dropBannersOnLock();
            },
        .closePanel =
            [this] {
                if (closeIslandOnLock)
                    closeIslandOnLock();
            },
        .closeTransientViews =
            [this, &m] {
                m_hud->hideDisplays();
                m.layoutChanged();
            },
    });

    m_camera = std::make_unique<CameraState>(m_clock, m, CameraState::Host{
        .usage = [this] { return m_platform.cameraUsage; },
        .mirrorVisible = [this] { return m_cameraMirrorVisible; },
        .showAlert = [this] { m_system->previewCameraAlert(); },
    });

    m_awake = std::make_unique<KeepAwakeState>(m_clock, m, KeepAwakeState::Host{
        .service = [this] { return m_platform.keepAwake; },
        .closeAwakePreview = [&m] { m.closeActivityPreview(MiniActivity::awake); },
        .changed =
            [this, &m] {
                const bool awake = m_awake->isAwake();
                m.updateLiveActivityInputs([awake](LiveActivityInputs& in) { in.isAwake = awake; });
                Q_EMIT keepAwakeChanged();
            },
    });

    // Photos, keyboard cleaning and capture.
    m_photos = std::make_unique<CameraPhotoLibrary>(m_platform.cameraPhotosFolder, m_platform.fileManager,
                                                    m_platform.fileOpener);
    m_lockPhoto = std::make_unique<LockCameraCapture>(m_clock, m_platform.camera, m_platform.permissions, *m_photos);
    if (!m_platform.takeLockPhoto)
        m_platform.takeLockPhoto = [this] { m_lockPhoto->capture(); };
    if (!m_platform.saveCameraPhoto)
        m_platform.saveCameraPhoto = [this](const QByteArray& image) {
            return !m_photos->save(image, CameraPhotoOrigin::mirror, m_clock.now()).path.isEmpty();
        };
    m_gallery = std::make_unique<CameraPhotoGallery>(m, *m_photos, m_platform.prepareEngine);
    m_cleaner = std::make_unique<KeyboardCleaner>(m_clock, m_platform.keyboardGrab);
    connect(m_cleaner.get(), &KeyboardCleaner::changed, this, [this, &m] {
        const bool on = m_cleaner->isActive();
        m.updateLiveActivityInputs([on](LiveActivityInputs& in) { in.keyboardCleaning = on; });
    });
    connect(m_lock.get(), &ScreenLockState::screenIsLockedChanged, this, [this] {
        if (m_lock->screenIsLocked())
            m_cleaner->stop();
    });
    m_capture = std::make_unique<ScreenCaptureLauncher>(m_clock, m, m_platform.capture);

    m_cards = std::make_unique<SystemCards>(m_clock, m, *this);

    if (!m_platform.offMain)
        m_platform.offMain = threadPoolOffMain();
    m_details = std::make_unique<BatteryDetailsStore>(m_clock, m_platform.accessories, m_platform.offMain);
    m_accessories = std::make_unique<ConnectedBatteryDevices>(
        m_clock, defaults, m, m_platform.accessories, m_platform.offMain,
        ConnectedBatteryDevices::Host{
            .screenIsLocked = [this] { return screenIsLocked(); },
            .scan = [](AccessoryBatteries& tools) { return accessoryscan::connectedDevices(tools); },
        });
    m_connections = std::make_unique<ConnectionsService>(
        m_clock, m, m_platform.outputDevices,
        ConnectionsService::Host{
            .screenIsLocked = [this] { return screenIsLocked(); },
            .setDeviceDiscoveryEnabled = [this](bool on) { m_accessories->setDeviceDiscoveryEnabled(on); },
        });
    m_bluetooth = std::make_unique<BluetoothPermission>(m_platform.accessories, m_platform.settingsPanes, m_platform.offMain);
    m_batteryPanel = std::make_unique<BatteryPanelModel>(m, [this] { return battery(); }, *m_details, *m_accessories);
    connect(this, &SystemModule::batteryChanged, m_batteryPanel.get(), &BatteryPanelModel::batteryChanged);
    m_connectionSettings = std::make_unique<ConnectionSettingsModel>(m, *m_connections, *m_accessories);
    m_levelHud = std::make_unique<LevelHudModel>(*m_hud);

    m_reader->observe(m_platform.powerSource);
}

SystemModule::~SystemModule()
{
    *m_alive = false;
    if (m_platform.screenLock && m_started)
        m_platform.screenLock->setNoticeHandler({});
    m_settingsWatch.reset();
    if (m_connections)
        m_connections->stop();
    if (m_accessories)
        m_accessories->stop();
}

void SystemModule::start()
{
    if (m_started)
        return;
    m_started = true;

    m_breaks->loadNextDates();
    m_camera->start();
    m_lock->start();
    if (ScreenLock* lock = m_platform.screenLock) {
        // Keyboard cleaning never outlasts a lock or sleep logind asks for.
        std::weak_ptr<bool> alive = m_alive;
        lock->setNoticeHandler([this, alive](ScreenLock::Notice notice) {
            if (!alive.lock())
                return;
            if (notice != ScreenLock::Notice::woke)
                m_cleaner->stop();
            m_lock->sessionNoticed();
        });
    }

    m_expansionWatch = m_island.watchExpansion([this] { scheduleTick(true); });
    connect(this, &SystemModule::batteryChanged, this, [this] { scheduleTick(false); });
    connect(this, &SystemModule::keepAwakeChanged, this, [this] { scheduleTick(false); });
    scheduleTick(true);
    startAudioObservation();
    if (OutputAudio* audio = m_platform.outputAudio) {
        // A backend that reports every change makes the periodic read
        // unnecessary; it runs again as soon as the reports stop.
        std::weak_ptr<bool> alive = m_alive;
        audio->setChangeHandler([this, alive] {
            if (alive.lock())
                m_hud->observeOutputAudio();
        });
        audio->setWatchingHandler([this, alive](bool watching) {
            if (!alive.lock())
                return;
            if (watching)
                m_audioTask.cancel();
            else
                startAudioObservation();
            m_hud->observeOutputAudio();
        });
    }

    updateBattery();
    m_hud->observeOutputAudio();
    m_hud->observeBrightness();
    m_microphones->refreshDevices(false);

    // Discovery and the output watch follow the switches from now on.
    m_connections->sync();
    m_settingsWatch = m_island.watchSettings([this](const TarvioSettings&) {
        m_connections->sync();
        // A break switched on gets its date on the next tick.
        scheduleTick(true);
    });
    m_bluetooth->refresh();
}

void SystemModule::stop()
{
    m_cleaner->stop();
}

void SystemModule::startAudioObservation()
{
    m_audioTask.repeat(m_clock, audioPeriod, [this] { m_hud->observeOutputAudio(); });
}

void SystemModule::tick()
{
    ++m_tickCount;
    const QDateTime now = m_clock.now();

    if (const auto until = m_awake->awakeUntil(); until && *until <= now)
        m_awake->stopAwake();

    const double seconds = m_clock.monotonicSeconds();
    if (!m_ticking) {
        // A wake at rest: the battery as the slow pass would read it.
        m_reader->poll(seconds - m_lastSlowPass >= slowPassPeriod);
    } else if (m_tickCount % 4 == 0) {
        m_reader->poll(m_tickCount % 120 == 0);
    }
    if (!m_ticking || m_tickCount % 120 == 0)
        m_lastSlowPass = seconds;

    m_hud->observeBrightness();

    if (m_tickCount % 10 == 0 && m_island.isExpanded())
        m_microphones->refreshDevices(true);

    m_breaks->updateBreakReminders(now);
    scheduleTick(false);
}

bool SystemModule::tickLive(const QDateTime& now) const
{
    // A backlight is sampled, and the input devices refreshed, on every tick.
    if (m_island.isExpanded() || m_hud->lastBrightness())
        return true;
    // A battery that tells of no change is read every fourth tick.
    const PowerSource* source = m_platform.powerSource;
    if (source && !source->reportsChanges() && m_battery->battery())
        return true;
    const auto next = nextBreak();
    return next && *next <= now;
}

std::optional<QDateTime> SystemModule::nextBreak() const
{
    std::optional<QDateTime> next;
    for (const auto& [kind, at] : m_breaks->nextDates())
        if (!next || at < *next)
            next = at;
    return next;
}

void SystemModule::scheduleTick(bool soon)
{
    if (!m_started)
        return;
    const QDateTime now = m_clock.now();
    if (soon || tickLive(now)) {
        if (!m_ticking) {
            m_ticking = true;
            m_tickTask.repeat(m_clock, tickPeriod, [this] { tick(); });
        }
        return;
    }
    // At rest the tick comes once for the next break or the end of
    // keep-awake, and now and then for a backlight or battery that appeared.
    double wait = restPeriod;
    const auto secondsTo = [&now](const QDateTime& t) { return now.msecsTo(t) / 1000.0; };
    if (const auto until = m_awake->awakeUntil())
        wait = std::min(wait, secondsTo(*until));
    if (const auto next = nextBreak())
        wait = std::min(wait, secondsTo(*next));
    wait = std::max(wait, tickPeriod);
    // A later change never puts off a tick already due sooner.
    const double due = m_clock.monotonicSeconds() + wait;
    if (!m_ticking && m_tickTask.isActive() && m_due <= due)
        return;
    m_ticking = false;
    m_due = due;
    m_tickTask.start(m_clock, wait, [this] { tick(); });
}

void SystemModule::publish()
{
    QmlInstance<SystemModule>::set(this);
    QmlInstance<HudState>::set(m_hud.get());
    QmlInstance<CameraState>::set(m_camera.get());
    QmlInstance<ScreenLockState>::set(m_lock.get());
    QmlInstance<SystemCards>::set(m_cards.get());
    QmlInstance<BatteryPanelModel>::set(m_batteryPanel.get());
    QmlInstance<ConnectionSettingsModel>::set(m_connectionSettings.get());
    QmlInstance<LevelHudModel>::set(m_levelHud.get());
}

bool SystemModule::screenIsLocked() const { return m_lock->screenIsLocked(); }

std::optional<BatteryReading> SystemModule::battery() const { return m_battery->battery(); }

QVariantMap SystemModule::batteryMap() const
{
    const auto& b = m_battery->battery();
    if (!b)
        return {};
    QVariantMap map{{QStringLiteral("percent"), b->percent},
                    {QStringLiteral("externalPower"), b->externalPower},
                    {QStringLiteral("charging"), b->charging}};
    if (b->remainingMinutes)
        map.insert(QStringLiteral("remainingMinutes"), *b->remainingMinutes);
    return map;
}

void SystemModule::updateBattery() { m_reader->updateBattery(); }

void SystemModule::setCameraMirrorVisible(bool visible)
{
    if (m_cameraMirrorVisible == visible)
        return;
    m_cameraMirrorVisible = visible;
    Q_EMIT cameraMirrorVisibleChanged();
}

} // namespace tarvio
