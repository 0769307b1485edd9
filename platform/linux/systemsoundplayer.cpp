#include "platform/linux/systemsoundplayer.h"

#include "platform/linux/alertsoundnames.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <canberra.h>

namespace tarvio {

SystemSoundPlayer::SystemSoundPlayer()
{
    if (ca_context_create(&m_canberra) != CA_SUCCESS) {
        m_canberra = nullptr;
        return;
    }
    ca_context_change_props(m_canberra, CA_PROP_APPLICATION_NAME, "Tarvio", nullptr);
}

SystemSoundPlayer::~SystemSoundPlayer()
{
    for (auto& [id, player] : m_players)
        delete player;
    if (m_canberra)
        ca_context_destroy(m_canberra);
}

SoundPlayer::SoundId SystemSoundPlayer::playNamed(const QString& name)
{
    const auto event = soundThemeEventId(name);
    if (!event || !m_canberra)
        return 0;
    const SoundId id = m_next++;
    const QByteArray eventId = event->toLatin1();
    const int rc = ca_context_play(m_canberra, uint32_t(id), CA_PROP_EVENT_ID, eventId.constData(),
                                   CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    return rc == CA_SUCCESS ? id : 0;
}

SoundPlayer::SoundId SystemSoundPlayer::playFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable() || QMediaDevices::defaultAudioOutput().isNull())
        return 0;
    const SoundId id = m_next++;
    auto* player = new QMediaPlayer;
    auto* output = new QAudioOutput(player);
    output->setVolume(1.0);
    player->setAudioOutput(output);
    QObject::connect(player, &QMediaPlayer::errorOccurred, &m_owner, [this, id] { finished(id); });
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, &m_owner, [this, id](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia)
            finished(id);
    });
    m_players[id] = player;
    player->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    player->play();
    return id;
}

void SystemSoundPlayer::finished(SoundId id)
{
    auto it = m_players.find(id);
    if (it == m_players.end())
        return;
    it->second->deleteLater();
    m_players.erase(it);
}

void SystemSoundPlayer::stop(SoundId id)
{
    if (id == 0)
        return;
    auto it = m_players.find(id);
    if (it != m_players.end()) {
        it->second->stop();
        finished(id);
        return;
    }
    if (m_canberra)
        ca_context_cancel(m_canberra, uint32_t(id));
}

} // namespace tarvio
