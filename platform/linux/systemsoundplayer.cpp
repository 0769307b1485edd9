#include "platform/linux/systemsoundplayer.h"

#include "platform/linux/alertsoundnames.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <atomic>
#include <canberra.h>

namespace tarvio {

namespace {

// One context for the whole process, never destroyed: destroying it unloads
// the sound-server driver while that driver's thread may still be running,
// which crashes the process.
ca_context* processCanberra()
{
    static ca_context* context = [] {
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Tarvio", nullptr);
        return c;
    }();
    return context;
}

// Ids are process-wide because every player shares the one context.
SoundPlayer::SoundId nextSoundId()
{
    static std::atomic<SoundPlayer::SoundId> next{1};
    return next++;
}

} // namespace

SystemSoundPlayer::SystemSoundPlayer() : m_canberra(processCanberra()) {}

SystemSoundPlayer::~SystemSoundPlayer()
{
    for (auto& [id, player] : m_players)
        delete player;
}

SoundPlayer::SoundId SystemSoundPlayer::playNamed(const QString& name)
{
    const auto event = soundThemeEventId(name);
    if (!event || !m_canberra)
        return 0;
    const SoundId id = nextSoundId();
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
    const SoundId id = nextSoundId();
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
