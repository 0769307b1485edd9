#include "app/gui/modelbindings.h"

#include "island/state/appmodel.h"
#include "features/system/audio/hudstate.h"
#include "model/localizer.h"
#include "model/settingsfields.h"
#include "model/tarviosettings.h"
#include "platform/outputaudio.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

Q_LOGGING_CATEGORY(lcModelBindings, "UiModelBindings")

namespace tarvio {

// ---- Volume panel ------------------------------------------------------------

AppModelVolumePanelBackend::AppModelVolumePanelBackend(AppModel& model, HudState& hud, OutputAudio* audio, Devices devices,
                                                       ModelAudio ops, QObject* parent)
    : QObject(parent), m_model(model), m_hud(hud), m_audio(audio), m_devices(std::move(devices)), m_ops(std::move(ops))
{
    connect(&hud, &HudState::outputAudioChanged, this, [this] {
        m_written.reset();
        Q_EMIT outputChanged();
    });
}

double AppModelVolumePanelBackend::outputVolume() const
{
    return m_written ? m_written->volume : m_hud.outputVolume();
}

bool AppModelVolumePanelBackend::outputMuted() const { return m_written ? m_written->muted : m_hud.outputMuted(); }

void AppModelVolumePanelBackend::publish(double volume, bool muted)
{
    if (m_ops.setOutputState) {
        m_ops.setOutputState(volume, muted);
        return;
    }
    const OutputAudioState next{volume, muted};
    const OutputAudioState shown{outputVolume(), outputMuted()};
    m_written = next;
    if (!(next == shown))
        Q_EMIT outputChanged();
}

void AppModelVolumePanelBackend::publishFromDevice()
{
    if (!m_audio)
        return;
    QPointer<AppModelVolumePanelBackend> self(this);
    m_audio->read([self](std::optional<OutputAudioState> state) {
        if (self && state)
            self->publish(state->volume, state->muted);
    });
}

void AppModelVolumePanelBackend::toggleMute()
{
    if (m_ops.toggleMute) {
        m_ops.toggleMute();
        return;
    }
    if (!m_audio)
        return;
    QPointer<AppModelVolumePanelBackend> self(this);
    m_audio->setMuted(!outputMuted(), [self](bool ok) {
        // The device decides what mute now is; a failed write changes nothing.
        if (self && ok)
            self->publishFromDevice();
    });
}

void AppModelVolumePanelBackend::setVolume(double volume)
{
    if (m_ops.setVolume) {
        m_ops.setVolume(volume);
        return;
    }
    if (!m_audio || !std::isfinite(volume))
        return;
    const double level = std::clamp(volume, 0.0, 1.0);
    QPointer<AppModelVolumePanelBackend> self(this);
    m_audio->setVolume(level, [self, level](bool ok) {
        if (!self || !ok)
            return;
        const bool muted = self->outputMuted();
        self->publish(level, muted);
        if (level > 0 && muted && self->m_audio) {
            self->m_audio->setMuted(false, [self](bool) {
                if (self)
                    self->publishFromDevice();
            });
        }
    });
}

void AppModelVolumePanelBackend::setTransientInteraction(bool on) { m_model.setTransientInteraction(on); }

void AppModelVolumePanelBackend::pointerChanged(bool inside) { m_model.pointerChanged(inside, false, std::nullopt); }

std::vector<VolumePanelBackend::Output> AppModelVolumePanelBackend::outputs() const
{
    return m_devices.list ? m_devices.list() : std::vector<Output>{};
}

std::uint32_t AppModelVolumePanelBackend::defaultOutput() const
{
    return m_devices.defaultOutput ? m_devices.defaultOutput() : 0;
}

bool AppModelVolumePanelBackend::setDefaultOutput(std::uint32_t id)
{
    if (!m_devices.setDefaultOutput || !m_devices.setDefaultOutput(id))
        return false;
    // The new device's level only arrives asynchronously; the panel shows it
    // when the read answers.
    publishFromDevice();
    return true;
}

// OutputAudio answers asynchronously: until the read after a switch answers,
// the last known state stands in.
double AppModelVolumePanelBackend::systemVolume() const { return outputVolume(); }

bool AppModelVolumePanelBackend::systemMuted() const { return outputMuted(); }

void AppModelVolumePanelBackend::setOutputState(double volume, bool muted) { publish(volume, muted); }

AppModelVolumePanelBackend::Devices volumePanelDevices(OutputDevices& devices)
{
    AppModelVolumePanelBackend::Devices out;
    out.list = [&devices] {
        std::vector<VolumePanelBackend::Output> list;
        for (const auto& d : devices.cached().devices)
            list.push_back({d.id, d.name});
        return list;
    };
    out.defaultOutput = [&devices] { return devices.cached().defaultId; };
    out.setDefaultOutput = [&devices](std::uint32_t id) {
        const auto list = devices.cached().devices;
        if (id == 0 || std::none_of(list.begin(), list.end(), [id](const OutputDevice& d) { return d.id == id; }))
            return false;
        devices.setDefault(id, [id](bool ok) {
            if (!ok)
                qCWarning(lcModelBindings) << "the sound server refused output" << id << "as the default";
        });
        return true;
    };
    return out;
}

void connectVolumePanel(VolumePanelModel& panel, AppModelVolumePanelBackend& backend)
{
    QObject::connect(&backend, &AppModelVolumePanelBackend::outputChanged, &panel, &VolumePanelModel::refresh);
}

// ---- The kit and the settings --------------------------------------------------

void connectUiKitToModel(UiKit& kit, AppModel& model, UiKitModelLinks links)
{
    auto language = std::make_shared<std::optional<QString>>();
    QPointer<QuickSettingsModel> quickSettings(links.quickSettings);
    QPointer<LocalizerBridge> localizer(links.localizer);
    auto apply = [&kit, &model, language, quickSettings, localizer] {
        const TarvioSettings& s = model.settings();
        InterfaceTypography typography;
        typography.style = s.fontStyle;
        typography.scale = s.textScale;
        kit.typography.setValue(typography);
        kit.haptics.setEnabled(s.trackpadHaptics);
        kit.cards.setGlass(s.liquidTouch);
        // A new translator makes every bound text re-read; only on a change.
        if (*language != s.language) {
            *language = s.language;
            const QString code = s.language;
            kit.text.setTranslator([code](const QString& key) { return Localizer::translate(key, code); },
                                   Localizer::resolvedLanguage(code) == QLatin1String("en"));
        }
        if (localizer)
            localizer->setLanguage(s.language);
        if (quickSettings)
            quickSettings->reload();
    };
    apply();
    // The kit's translator object is the context: the connection ends with the kit.
    QObject::connect(&model, &AppModel::settingsChanged, &kit.text, apply);
}

} // namespace tarvio
