#pragma once

#include "model/inflight.h"
#include "model/islandcontext.h"
#include "model/tarviosettings.h"
#include "platform/clock.h"

#include <QObject>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

class Brightness;
class OutputAudio;

// The island's own volume and brightness displays: when they show, how long
// they stay, the keys that change the levels, and the brightness samples
// that notice changes made elsewhere. Main thread.
class HudState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant volumeHUD READ volumeHUDValue NOTIFY hudChanged)
    Q_PROPERTY(QVariant brightnessHUD READ brightnessHUDValue NOTIFY hudChanged)
    Q_PROPERTY(double outputVolume READ outputVolume NOTIFY outputAudioChanged)
    Q_PROPERTY(bool outputMuted READ outputMuted NOTIFY outputAudioChanged)

public:
    struct Host {
        std::function<bool()> onboardingOpen;
        std::function<bool()> keyboardCleaning;
        std::function<OutputAudio*()> outputAudio;
        std::function<Brightness*()> brightness;
        // Quick power check: answers whether external power differs from the
        // published battery (it then asks for a battery reading itself).
        std::function<void(std::function<void(bool differs)>)> checkPowerSource;
        std::function<bool()> batteryBannerShown;
        // A panel close in progress stops; an open panel closes.
        std::function<bool()> collapsingExpanded;
        std::function<void()> stopCollapse;
        std::function<void()> closePanel;
    };

    // Platform key codes of the media keys.
    enum Key { volumeUp = 0, volumeDown = 1, brightnessUp = 2, brightnessDown = 3, mute = 7 };

    static constexpr double displayTime = 1.7;
    static constexpr double leaveDelay = 0.7;
    static constexpr double previewDelay = 0.38;
    static constexpr double settleDelay = 0.35;
    static constexpr double changeThreshold = 0.005;
    static constexpr double keyStep = 0.0625;
    static constexpr double powerChangeQuiet = 3.0;

    HudState(Clock& clock, IslandContext& island, Host host, QObject* parent = nullptr);
    ~HudState() override;

    // The output device's level as last read or written by us.
    double outputVolume() const { return m_outputVolume; }
    bool outputMuted() const { return m_outputMuted; }
    void setOutputAudio(double volume, bool muted);
    // The audio observation: the first reading only seeds, a later change
    // shows the volume display.
    void observeOutputAudio();
    // The tick's brightness sample.
    void observeBrightness();

    std::optional<double> volumeHUD() const { return m_volumeHUD; }
    std::optional<double> brightnessHUD() const { return m_brightnessHUD; }
    QVariant volumeHUDValue() const { return m_volumeHUD ? QVariant(*m_volumeHUD) : QVariant(); }
    QVariant brightnessHUDValue() const { return m_brightnessHUD ? QVariant(*m_brightnessHUD) : QVariant(); }
    void setVolumeHUD(std::optional<double> level);
    void setBrightnessHUD(std::optional<double> level);
    bool hudShowing() const { return m_volumeHUD || m_brightnessHUD; }
    bool hudHovered() const { return m_hudHovered; }
    // Both displays go without a layout notice; the dismiss stays scheduled.
    void hideDisplays();
    // The panel opens or closes: no display, no hover, no dismiss pending.
    void reset();
    void cancelDismiss() { m_hudTask.cancel(); }

    void showVolumeHUD(double level);
    void showBrightnessHUD(double level);
    void scheduleHUDDismiss(double after);
    void hudPointerChanged(bool inside);
    // true: the key is ours and must not reach the system. The write itself
    // answers later; the display follows a good answer.
    bool handleSystemHUDKey(int key);
    void toggleMute();
    void setVolume(double level);
    void setBrightness(double level);
    void previewVolumeHUD();
    void previewBrightnessHUD();
    void handleBrightnessSample(std::optional<double> sample);
    // External power came or went: no brightness display for a while.
    void powerSourceChanged();

    std::optional<double> lastBrightness() const { return m_lastBrightness; }
    bool previewPending() const { return m_previewTask.isActive(); }
    bool brightnessDisplayPending() const { return m_observationTask.isActive(); }

Q_SIGNALS:
    void hudChanged();
    void outputAudioChanged();

private:
    void previewSystemHUD(std::function<void()> show);
    void refreshOutput(std::function<void()> then);

    Clock& m_clock;
    IslandContext& m_island;
    Host m_host;
    double m_outputVolume = 0;
    bool m_outputMuted = false;
    InFlight m_audioRead;
    bool m_audioStateSeeded = false;
    InFlight m_brightnessRead;
    std::optional<double> m_volumeHUD;
    std::optional<double> m_brightnessHUD;
    bool m_hudHovered = false;
    ClockTask m_hudTask;
    ClockTask m_previewTask;
    ClockTask m_observationTask;
    std::optional<double> m_lastBrightness;
    // Last level known from a sample or our own write; key presses build on it.
    std::optional<double> m_knownBrightness;
    std::optional<double> m_keyVolume;
    std::optional<bool> m_keyMuted;
    double m_suppressBrightnessUntil = -1e300;
    std::uint64_t m_sampleGeneration = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
