#pragma once

#include "island/panel/appmodelquicksettings.h"
#include "ui/uikit.h"
#include "features/system/qml/volumepanel.h"
#include "platform/outputaudio.h"
#include "platform/outputdevices.h"

#include <QObject>

#include <functional>
#include <optional>

namespace tarvio {

class AppModel;
class HudState;
class LocalizerBridge;
class OutputAudio;
struct TarvioSettings;

// The volume panel over the model's output state and the output-audio
// service. Device listing and switching have no platform service yet; they
// come in through `Devices` (unset: no devices, switching refused).
class AppModelVolumePanelBackend final : public QObject, public VolumePanelBackend {
    Q_OBJECT
public:
    struct Devices {
        std::function<std::vector<Output>()> list;
        std::function<std::uint32_t()> defaultOutput; // 0 when unknown
        std::function<bool(std::uint32_t id)> setDefaultOutput;
    };
    // Model operations the model does not offer yet. While unset the backend
    // does the same through OutputAudio and publishes the answer itself; set
    // them to the model's own once it has them.
    struct ModelAudio {
        std::function<void()> toggleMute;
        std::function<void(double volume)> setVolume;
        // Publishes a device state in the model (its outputAudioChanged follows).
        std::function<void(double volume, bool muted)> setOutputState;
    };

    // `audio` may be null: then writes do nothing.
    AppModelVolumePanelBackend(AppModel& model, HudState& hud, OutputAudio* audio, Devices devices = {}, ModelAudio ops = {},
                               QObject* parent = nullptr);

    double outputVolume() const override;
    bool outputMuted() const override;
    void toggleMute() override;
    void setVolume(double volume) override;
    void setTransientInteraction(bool on) override;
    void pointerChanged(bool inside) override;
    std::vector<Output> outputs() const override;
    std::uint32_t defaultOutput() const override;
    bool setDefaultOutput(std::uint32_t id) override;
    double systemVolume() const override;
    bool systemMuted() const override;
    void setOutputState(double volume, bool muted) override;

Q_SIGNALS:
    // The shown volume or mute changed (model reading or our own write).
    void outputChanged();

private:
    void publish(double volume, bool muted);
    void publishFromDevice();

    AppModel& m_model;
    HudState& m_hud;
    OutputAudio* m_audio;
    Devices m_devices;
    ModelAudio m_ops;
    // A state we wrote and the model has not read back yet; dropped at the
    // model's next published reading.
    std::optional<OutputAudioState> m_written;
};

// The panel's device menu over the output-device service's cached list.
// A switch is answered before the server has: it is refused only for a
// device the list does not have; a later refusal restores the cache.
// `devices` must outlive the returned functions.
AppModelVolumePanelBackend::Devices volumePanelDevices(OutputDevices& devices);

// Keeps `panel` showing the backend's current state.
void connectVolumePanel(VolumePanelModel& panel, AppModelVolumePanelBackend& backend);

struct UiKitModelLinks {
    QuickSettingsModel* quickSettings = nullptr; // reloaded on every settings change
    LocalizerBridge* localizer = nullptr;        // its language follows the settings
};

// Applies the settings record to the kit now and again on every settings
// change: typography (fontStyle, textScale), haptics (trackpadHaptics) and
// the translator (the settings' language). The connection lives as long as
// both the kit and the model.
void connectUiKitToModel(UiKit& kit, AppModel& model, UiKitModelLinks links = {});

} // namespace tarvio
