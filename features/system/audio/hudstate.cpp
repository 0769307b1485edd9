#include "features/system/audio/hudstate.h"

#include "platform/brightness.h"
#include "platform/outputaudio.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

namespace {
double limited(double level) { return std::max(0.0, std::min(level, 1.0)); }
} // namespace

HudState::HudState(Clock& clock, IslandContext& island, Host host, QObject* parent)
    : QObject(parent), m_clock(clock), m_island(island), m_host(std::move(host))
{
}

HudState::~HudState() { *m_alive = false; }

void HudState::setOutputAudio(double volume, bool muted)
{
    if (volume == m_outputVolume && muted == m_outputMuted)
        return;
    m_outputVolume = volume;
    m_outputMuted = muted;
    Q_EMIT outputAudioChanged();
}

void HudState::observeOutputAudio()
{
    OutputAudio* audio = m_host.outputAudio ? m_host.outputAudio() : nullptr;
    if (!audio || m_audioRead.busy())
        return;
    const auto token = m_audioRead.begin(m_clock);
    std::weak_ptr<bool> alive = m_alive;
    audio->read([alive, token, this](std::optional<OutputAudioState> state) {
        if (!alive.lock() || !m_audioRead.finish(token) || !state)
            return;
        if (!m_audioStateSeeded) {
            m_audioStateSeeded = true;
            setOutputAudio(state->volume, state->muted);
            return;
        }
        if (std::abs(state->volume - m_outputVolume) >= 0.005 || state->muted != m_outputMuted) {
            setOutputAudio(state->volume, state->muted);
            showVolumeHUD(state->muted ? 0.0 : state->volume);
        }
    });
}

void HudState::observeBrightness()
{
    Brightness* brightness = m_host.brightness ? m_host.brightness() : nullptr;
    if (!brightness || m_brightnessRead.busy())
        return;
    const auto token = m_brightnessRead.begin(m_clock);
    std::weak_ptr<bool> alive = m_alive;
    brightness->read([alive, token, this](std::optional<double> level) {
        if (!alive.lock() || !m_brightnessRead.finish(token))
            return;
        handleBrightnessSample(level);
    });
}

void HudState::setVolumeHUD(std::optional<double> level)
{
    if (m_volumeHUD == level)
        return;
    m_volumeHUD = level;
    Q_EMIT hudChanged();
}

void HudState::setBrightnessHUD(std::optional<double> level)
{
    if (m_brightnessHUD == level)
        return;
    m_brightnessHUD = level;
    Q_EMIT hudChanged();
}

void HudState::hideDisplays()
{
    setVolumeHUD(std::nullopt);
    setBrightnessHUD(std::nullopt);
}

void HudState::reset()
{
    m_hudTask.cancel();
    hideDisplays();
    m_hudHovered = false;
}

void HudState::showVolumeHUD(double level)
{
    if (!m_island.settings().showVolumeHUD || m_island.isExpanded() || m_host.onboardingOpen())
        return;
    m_hudTask.cancel();
    setBrightnessHUD(std::nullopt);
    setVolumeHUD(limited(level));
    m_island.layoutChanged();
    if (!m_hudHovered)
        scheduleHUDDismiss(displayTime);
}

void HudState::showBrightnessHUD(double level)
{
    if (!m_island.settings().showBrightnessHUD || m_island.isExpanded() || m_host.onboardingOpen())
        return;
    m_hudTask.cancel();
    setVolumeHUD(std::nullopt);
    setBrightnessHUD(limited(level));
    m_island.layoutChanged();
    if (!m_hudHovered)
        scheduleHUDDismiss(displayTime);
}

void HudState::scheduleHUDDismiss(double after)
{
    m_hudTask.start(m_clock, after, [this] {
        setVolumeHUD(std::nullopt);
        setBrightnessHUD(std::nullopt);
        m_hudHovered = false;
        m_island.layoutChanged();
    });
}

void HudState::hudPointerChanged(bool inside)
{
    if (!volumeHUD() && !brightnessHUD()) {
        m_hudHovered = false;
        return;
    }
    if (inside == m_hudHovered)
        return;
    m_hudHovered = inside;
    if (inside)
        m_hudTask.cancel();
    else
        scheduleHUDDismiss(leaveDelay);
}

void HudState::refreshOutput(std::function<void()> then)
{
    OutputAudio* audio = m_host.outputAudio();
    if (!audio)
        return;
    std::weak_ptr<bool> alive = m_alive;
    audio->read([alive, this, then = std::move(then)](std::optional<OutputAudioState> state) {
        if (!alive.lock())
            return;
        m_keyVolume.reset();
        m_keyMuted.reset();
        if (state)
            setOutputAudio(state->volume, state->muted);
        if (then)
            then();
    });
}

bool HudState::handleSystemHUDKey(int key)
{
    if (m_island.screenIsLocked() || m_host.keyboardCleaning())
        return false;
    const TarvioSettings& s = m_island.settings();
    std::weak_ptr<bool> alive = m_alive;
    auto showVolume = [this] { showVolumeHUD(m_outputMuted ? 0.0 : m_outputVolume); };

    switch (key) {
    case volumeUp:
    case volumeDown: {
        OutputAudio* audio = m_host.outputAudio();
        if (!s.showVolumeHUD || !audio)
            return false;
        const double base = m_keyVolume.value_or(m_outputVolume);
        const double level = limited(base + (key == volumeUp ? keyStep : -keyStep));
        m_keyVolume = level;
        audio->setVolume(level, [alive, this, level, showVolume](bool ok) {
            if (!alive.lock())
                return;
            if (!ok) {
                m_keyVolume.reset();
                return;
            }
            if (level > 0)
                if (OutputAudio* a = m_host.outputAudio())
                    a->setMuted(false, [](bool) {});
            refreshOutput(showVolume);
        });
        return true;
    }
    case mute: {
        OutputAudio* audio = m_host.outputAudio();
        if (!s.showVolumeHUD || !audio)
            return false;
        const bool target = !m_keyMuted.value_or(m_outputMuted);
        m_keyMuted = target;
        audio->setMuted(target, [alive, this, showVolume](bool ok) {
            if (!alive.lock())
                return;
            if (!ok) {
                m_keyMuted.reset();
                return;
            }
            refreshOutput(showVolume);
        });
        return true;
    }
    case brightnessUp:
    case brightnessDown: {
        Brightness* brightness = m_host.brightness();
        if (!s.showBrightnessHUD || !brightness || !m_knownBrightness)
            return false;
        const double level = limited(*m_knownBrightness + (key == brightnessUp ? keyStep : -keyStep));
        m_knownBrightness = level;
        // lastBrightness stays: the next sample counts as a change and shows
        // the sampled level.
        brightness->write(level, [alive, this, level](bool ok) {
            if (alive.lock() && ok)
                showBrightnessHUD(level);
        });
        return true;
    }
    default:
        return false;
    }
}

void HudState::toggleMute()
{
    OutputAudio* audio = m_host.outputAudio();
    if (!audio)
        return;
    std::weak_ptr<bool> alive = m_alive;
    audio->setMuted(!m_outputMuted, [alive, this](bool ok) {
        if (!alive.lock() || !ok)
            return;
        refreshOutput([this] {
            if (volumeHUD())
                showVolumeHUD(m_outputMuted ? 0.0 : m_outputVolume);
        });
    });
}

void HudState::setVolume(double level)
{
    OutputAudio* audio = m_host.outputAudio();
    if (!audio)
        return;
    std::weak_ptr<bool> alive = m_alive;
    audio->setVolume(level, [alive, this, level](bool ok) {
        if (!alive.lock() || !ok)
            return;
        setOutputAudio(level, m_outputMuted);
        auto show = [this, level] {
            if (volumeHUD())
                showVolumeHUD(m_outputMuted ? 0.0 : level);
        };
        OutputAudio* a = m_host.outputAudio();
        if (level > 0 && m_outputMuted && a) {
            std::weak_ptr<bool> alive2 = m_alive;
            a->setMuted(false, [alive2, this, a, level, show](bool) {
                if (!alive2.lock())
                    return;
                a->read([alive2, this, level, show](std::optional<OutputAudioState> state) {
                    if (!alive2.lock())
                        return;
                    if (state)
                        setOutputAudio(level, state->muted);
                    show();
                });
            });
            return;
        }
        show();
    });
}

void HudState::setBrightness(double level)
{
    Brightness* brightness = m_host.brightness();
    if (!brightness)
        return;
    std::weak_ptr<bool> alive = m_alive;
    brightness->write(limited(level), [alive, this, level](bool ok) {
        if (!alive.lock() || !ok)
            return;
        Brightness* b = m_host.brightness();
        if (!b)
            return;
        b->read([alive, this, level](std::optional<double> read) {
            if (!alive.lock())
                return;
            const double value = read && std::isfinite(*read) ? limited(*read) : level;
            // Our own change is not a change made elsewhere.
            m_lastBrightness = value;
            m_knownBrightness = value;
            if (brightnessHUD())
                showBrightnessHUD(value);
        });
    });
}

void HudState::previewVolumeHUD()
{
    previewSystemHUD([this] { showVolumeHUD(m_outputMuted ? 0.0 : m_outputVolume); });
}

void HudState::previewBrightnessHUD()
{
    Brightness* brightness = m_host.brightness();
    if (!brightness)
        return;
    std::weak_ptr<bool> alive = m_alive;
    brightness->read([alive, this](std::optional<double> level) {
        if (!alive.lock() || !level || !std::isfinite(*level))
            return;
        const double value = limited(*level);
        previewSystemHUD([this, value] { showBrightnessHUD(value); });
    });
}

void HudState::previewSystemHUD(std::function<void()> show)
{
    if (m_host.onboardingOpen())
        return;
    m_previewTask.cancel();
    if (m_host.collapsingExpanded())
        m_host.stopCollapse();
    if (m_island.isExpanded()) {
        m_host.closePanel();
        m_island.layoutChanged();
        m_previewTask.start(m_clock, previewDelay, [this, show = std::move(show)] {
            if (!m_island.isExpanded() && !m_host.onboardingOpen())
                show();
        });
        return;
    }
    show();
}

void HudState::handleBrightnessSample(std::optional<double> sample)
{
    if (!sample || !std::isfinite(*sample))
        return;
    const double value = limited(*sample);
    const std::optional<double> last = m_lastBrightness;
    m_lastBrightness = value;
    m_knownBrightness = value;
    if (!last || std::abs(value - *last) < changeThreshold)
        return;
    if (!m_island.settings().showBrightnessHUD || m_island.isExpanded() || m_host.onboardingOpen())
        return;

    const std::uint64_t generation = ++m_sampleGeneration;
    std::weak_ptr<bool> alive = m_alive;
    auto goOn = [alive, this, generation, value](bool differs) {
        // A newer sample took over while the check ran.
        if (!alive.lock() || differs || generation != m_sampleGeneration)
            return;
        if (m_clock.monotonicSeconds() < m_suppressBrightnessUntil || m_host.batteryBannerShown())
            return;
        m_observationTask.start(m_clock, settleDelay, [alive, this, value] {
            auto show = [alive, this, value](bool) {
                if (!alive.lock())
                    return;
                if (m_clock.monotonicSeconds() >= m_suppressBrightnessUntil && !m_host.batteryBannerShown())
                    showBrightnessHUD(value);
            };
            if (m_host.checkPowerSource)
                m_host.checkPowerSource(show);
            else
                show(false);
        });
    };
    if (m_host.checkPowerSource)
        m_host.checkPowerSource(goOn);
    else
        goOn(false);
}

void HudState::powerSourceChanged()
{
    m_suppressBrightnessUntil = m_clock.monotonicSeconds() + powerChangeQuiet;
    m_observationTask.cancel();
    ++m_sampleGeneration;
    if (brightnessHUD()) {
        m_hudTask.cancel();
        setBrightnessHUD(std::nullopt);
        m_hudHovered = false;
        m_island.layoutChanged();
    }
}

} // namespace tarvio
