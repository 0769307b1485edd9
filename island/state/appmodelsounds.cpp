// Alert sounds: the category's choice from the settings, played through
// the sound player.
#include "island/state/appmodel.h"

#include "platform/soundplayer.h"

namespace tarvio {

void AppModel::playAlertSound(AlertSoundCategory category, bool preview)
{
    if (category == AlertSoundCategory::timers && !preview && !m_settings.timerSound)
        return;
    const auto it = m_settings.alertSounds.find(rawValue(category));
    const QString choice = it != m_settings.alertSounds.end() ? it->second : defaultChoice(category);

    SoundPlayer* player = m_services.soundPlayer;
    if (!player)
        return;
    if (m_activeAlertSound)
        player->stop(m_activeAlertSound);
    m_activeAlertSound = 0;

    const auto playable = AlertSoundCatalog::resolve(choice, m_paths.alertSoundsFolder());
    switch (playable.kind) {
    case AlertSoundCatalog::Playable::Kind::none:
        break;
    case AlertSoundCatalog::Playable::Kind::named:
        m_activeAlertSound = player->playNamed(playable.value);
        break;
    case AlertSoundCatalog::Playable::Kind::file:
        m_activeAlertSound = player->playFile(playable.value);
        break;
    }
}

void AppModel::setAlertSound(AlertSoundCategory category, const QString& choice)
{
    updateSettings([&](TarvioSettings& s) {
        s.alertSounds[rawValue(category)] = choice;
        if (category == AlertSoundCategory::timers)
            s.timerSound = choice != QLatin1String("none");
    });
}

} // namespace tarvio
