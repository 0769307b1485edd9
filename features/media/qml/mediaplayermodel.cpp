#include "features/media/qml/mediaplayermodel.h"

#include "features/media/mediastate.h"
#include "features/media/mediaviews.h"
#include "model/islandappearance.h"
#include "model/tarviosettings.h"
#include "ui/qmlinstance.h"

namespace tarvio {

MediaPlayerModel::MediaPlayerModel(MediaState& media, IslandContext& island, QObject* parent)
    : MediaViewModel(media, island, parent)
{
    connect(&media, &MediaState::lyricsChanged, this, &MediaPlayerModel::lyricsChanged);
    connect(&media, &MediaState::lyricsChanged, this, &MediaViewModel::changed);
}

MediaPlayerModel::~MediaPlayerModel()
{
    // A popover that goes with the view must not keep the panel open.
    volumeShown(false);
    if (QmlInstance<MediaPlayerModel>::get() == this)
        QmlInstance<MediaPlayerModel>::set(nullptr);
}

QString MediaPlayerModel::layout() const
{
    if (!hasSource())
        return QStringLiteral("empty");
    const bool lyrics = mediaviews::hasLyrics(!m_media.lyrics().isEmpty(), m_media.plainLyrics().has_value());
    return lyrics ? QStringLiteral("lyrics") : QStringLiteral("standard");
}

QString MediaPlayerModel::nothingPlaying() const { return translate(QStringLiteral("Nothing playing")); }

QStringList MediaPlayerModel::lyricLines() const
{
    QStringList out;
    for (const auto& line : m_media.lyrics())
        out.append(line.text);
    return out;
}

bool MediaPlayerModel::syncedLyrics() const { return !m_media.lyrics().isEmpty(); }
QString MediaPlayerModel::plainLyrics() const { return m_media.plainLyrics().value_or(QString()); }
QString MediaPlayerModel::lyricsOffsetText() const { return mediaviews::lyricsOffsetText(m_media.lyricsOffsetSeconds()); }

int MediaPlayerModel::interfaceDesign() const { return int(interfaceFontDesign(m_island.settings().fontStyle)); }

double MediaPlayerModel::artworkSide(double height) const { return mediaviews::playerArtworkSide(height); }

int MediaPlayerModel::currentLyricIndex() const
{
    return mediaviews::currentLyricLine(m_media.lyrics(), m_media.currentMusicPosition(), m_media.lyricsOffsetSeconds())
        .value_or(-1);
}

bool MediaPlayerModel::lyricsScrollAnimated(int last, int next) const
{
    return mediaviews::lyricsScrollAnimated(last < 0 ? std::nullopt : std::optional<int>(last), next,
                                            m_island.settings().reduceMotion);
}

void MediaPlayerModel::seekToLine(int index)
{
    const auto& lines = m_media.lyrics();
    if (index < 0 || index >= lines.size())
        return;
    m_media.seekMusic(lines[index].time + m_media.lyricsOffsetSeconds());
}

void MediaPlayerModel::shiftLyrics(double delta) { m_media.adjustLyricsOffset(delta); }

void MediaPlayerModel::volumeShown(bool shown)
{
    if (shown == m_volumeShown)
        return;
    m_volumeShown = shown;
    m_island.setTransientInteraction(shown);
}

} // namespace tarvio
