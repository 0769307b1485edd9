#pragma once

#include "features/system/batterystatus.h"
#include "features/system/power/offmain.h"
#include "model/islandcontext.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;

namespace tarvio {

class Accessibility;
class BatteryAlerts;
class Camera;
class CameraPhotoGallery;
class CameraPhotoLibrary;
class FileManager;
class FileOpener;
class KeyboardCleaner;
class KeyboardGrab;
class LockCameraCapture;
class Permissions;
class ScreenCapture;
class ScreenCaptureLauncher;
class AccessoryBatteries;
class BatteryDetailsStore;
class BatteryPanelModel;
class BluetoothPermission;
class ConnectedBatteryDevices;
class ConnectionSettingsModel;
class ConnectionsService;
class LevelHudModel;
class OutputDevices;
class SettingsPanes;
class Brightness;
class BreakReminders;
class CameraState;
class CameraUsage;
class Defaults;
class FocusStatus;
class HudState;
class IdleTime;
class InputAudio;
class KeepAwake;
class KeepAwakeState;
class MicrophoneMute;
class OutputAudio;
class PowerSource;
class ScreenLock;
class ScreenLockState;
class SoundPlayer;
class SpacesService;
class SystemAlerts;
class SystemCards;

// The system area: battery, volume and brightness displays, caps lock,
// camera and Space banners, break reminders, microphone mute, screen lock
// and keep-awake. Builds and wires the objects that own these rules, runs
// their periodic duties on the clock and publishes them to the views.
class SystemModule : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap battery READ batteryMap NOTIFY batteryChanged)
    Q_PROPERTY(bool cameraMirrorVisible READ cameraMirrorVisible WRITE setCameraMirrorVisible NOTIFY
                   cameraMirrorVisibleChanged)

public:
    // Platform services; any may be null, that source then reports nothing.
    struct Platform {
        OutputAudio* outputAudio = nullptr;
        Brightness* brightness = nullptr;
        InputAudio* inputAudio = nullptr;
        SoundPlayer* sounds = nullptr;
        CameraUsage* cameraUsage = nullptr;
        ScreenLock* screenLock = nullptr;
        // Its change notices ask for battery readings.
        PowerSource* powerSource = nullptr;
        IdleTime* idleTime = nullptr;
        FocusStatus* focusStatus = nullptr;
        // Without it every keep-awake start is refused.
        KeepAwake* keepAwake = nullptr;
        SpacesService* spaces = nullptr;
        // Battery details, accessory batteries and Bluetooth access.
        AccessoryBatteries* accessories = nullptr;
        // The outputs the connection alerts watch.
        OutputDevices* outputDevices = nullptr;
        SettingsPanes* settingsPanes = nullptr;
        // Where blocking reads run; the thread pool when unset.
        OffMain offMain;
        std::function<void()> takeLockPhoto;
        std::function<void()> cancelRecognitionIfListening;
        // The full-screen meeting alert goes when the screen locks.
        std::function<void()> dismissMeetingAlert;
        // The camera card's photo store; false when the photo could not be stored.
        std::function<bool(const QByteArray& image)> saveCameraPhoto;

        // Photos, keyboard cleaning and capture. Unset hooks above are
        // set over these: the photo folder, the lock photo's camera.
        QString cameraPhotosFolder; // empty: no photo is stored
        Camera* camera = nullptr;
        Permissions* permissions = nullptr;
        FileManager* fileManager = nullptr;
        FileOpener* fileOpener = nullptr;
        KeyboardGrab* keyboardGrab = nullptr;
        ScreenCapture* capture = nullptr;
        // The gallery window's engine gets the kit (and what else the views need).
        std::function<void(QQmlEngine&)> prepareEngine;
    };

    // The tick runs while something it serves is live (the panel open, a
    // backlight, a battery that is polled, a break due); otherwise it comes
    // once when next needed, at least every `restPeriod`.
    static constexpr double tickPeriod = 0.5;
    static constexpr double restPeriod = 30;
    static constexpr double slowPassPeriod = 60;
    static constexpr double audioPeriod = 0.25;

    SystemModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform, QObject* parent = nullptr);
    ~SystemModule() override;

    // Once, after the island's own start-up: stored dates, the camera and
    // lock observation, the first readings and the periodic duties.
    void start();
    // The views' instances (QmlInstance<T>::set).
    void publish();

    BatteryAlerts& batteryAlerts() { return *m_battery; }
    HudState& hudState() { return *m_hud; }
    const HudState& hudState() const { return *m_hud; }
    SystemAlerts& systemAlerts() { return *m_system; }
    BreakReminders& breakReminders() { return *m_breaks; }
    MicrophoneMute& microphoneMute() { return *m_microphones; }
    ScreenLockState& screenLockState() { return *m_lock; }
    CameraState& camera() { return *m_camera; }
    KeepAwakeState& keepAwakeState() { return *m_awake; }
    CameraPhotoLibrary& cameraPhotos() { return *m_photos; }
    LockCameraCapture& lockPhoto() { return *m_lockPhoto; }
    CameraPhotoGallery& gallery() { return *m_gallery; }
    KeyboardCleaner& keyboardCleaner() { return *m_cleaner; }
    ScreenCaptureLauncher& screenCapture() { return *m_capture; }
    // At quit: keyboard cleaning ends, the glow goes.
    void stop();
    // The home cards' view-model.
    SystemCards& cards() { return *m_cards; }
    BatteryDetailsStore& batteryDetails() { return *m_details; }
    ConnectedBatteryDevices& connectedBatteryDevices() { return *m_accessories; }
    ConnectionsService& connections() { return *m_connections; }
    BluetoothPermission& bluetoothPermission() { return *m_bluetooth; }
    const Platform& platform() const { return m_platform; }

    // The edge glow a battery alert asks for; the shell installs it.
    std::function<void(BatteryScreenGlowPolicy::Tone)> onBatteryScreenGlow;
    // What the island does when the screen locks, beyond the context's
    // calls: every banner goes, then the panel with its previews and holds.
    std::function<void()> dropBannersOnLock;
    std::function<void()> closeIslandOnLock;

    bool screenIsLocked() const;
    std::optional<BatteryReading> battery() const;
    QVariantMap batteryMap() const;
    Q_INVOKABLE void updateBattery();
    // The island's own camera mirror is on screen: a camera that starts
    // then raises no camera-in-use alert.
    bool cameraMirrorVisible() const { return m_cameraMirrorVisible; }
    void setCameraMirrorVisible(bool visible);

Q_SIGNALS:
    void batteryChanged();
    void cameraMirrorVisibleChanged();
    // isAwake, awakeUntil or awakeStarted changed.
    void keepAwakeChanged();

private:
    void tick();
    bool tickLive(const QDateTime& now) const;
    std::optional<QDateTime> nextBreak() const;
    void scheduleTick(bool soon);
    void startAudioObservation();

    Clock& m_clock;
    IslandContext& m_island;
    Platform m_platform;
    bool m_started = false;
    bool m_cameraMirrorVisible = false;
    int m_tickCount = 0;
    ClockTask m_tickTask;
    bool m_ticking = false;
    double m_due = 0; // monotonic seconds of the tick at rest
    double m_lastSlowPass = 0;
    IslandContext::ExpansionWatch m_expansionWatch;
    ClockTask m_audioTask;
    std::unique_ptr<BatteryReader> m_reader;
    std::unique_ptr<BatteryAlerts> m_battery;
    std::unique_ptr<HudState> m_hud;
    std::unique_ptr<SystemAlerts> m_system;
    std::unique_ptr<BreakReminders> m_breaks;
    std::unique_ptr<MicrophoneMute> m_microphones;
    std::unique_ptr<ScreenLockState> m_lock;
    std::unique_ptr<CameraState> m_camera;
    std::unique_ptr<KeepAwakeState> m_awake;
    std::unique_ptr<SystemCards> m_cards;
    std::unique_ptr<CameraPhotoLibrary> m_photos;
    std::unique_ptr<LockCameraCapture> m_lockPhoto;
    std::unique_ptr<CameraPhotoGallery> m_gallery;
    std::unique_ptr<KeyboardCleaner> m_cleaner;
    std::unique_ptr<ScreenCaptureLauncher> m_capture;
    std::unique_ptr<BatteryDetailsStore> m_details;
    std::unique_ptr<ConnectedBatteryDevices> m_accessories;
    std::unique_ptr<ConnectionsService> m_connections;
    std::unique_ptr<BluetoothPermission> m_bluetooth;
    std::unique_ptr<BatteryPanelModel> m_batteryPanel;
    std::unique_ptr<ConnectionSettingsModel> m_connectionSettings;
    std::unique_ptr<LevelHudModel> m_levelHud;
    IslandContext::SettingsWatch m_settingsWatch;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
