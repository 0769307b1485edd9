#include "features/media/qml/mediaplayermodel.h"

#include "features/media/mediastate.h"
#include "model/islandcontext.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

QString mediaTimeText(double seconds)
{
    const qint64 s = std::isfinite(seconds) && seconds > 0 ? static_cast<qint64>(std::min(seconds, 1e9)) : 0;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3").arg(s / 3600).arg(two(s / 60 % 60), two(s % 60));
    return QStringLiteral("%1:%2").arg(s / 60).arg(two(s % 60));
}

int currentLyricIndex(const QList<double>& times, double position)
{
    if (!std::isfinite(position))
        return -1;
    const auto it = std::upper_bound(times.begin(), times.end(), position);
    return int(it - times.begin()) - 1;
}

MediaPlayerModel::MediaPlayerModel(MediaState& media, IslandContext& island, QObject* parent)
    : QObject(parent), m_media(media), m_island(island)
{
    connect(&media, &MediaState::mediaChanged, this, &MediaPlayerModel::changed);
    connect(&media, &MediaState::lyricsChanged, this, &MediaPlayerModel::lyricsChanged);
    connect(&media, &MediaState::lyricsChanged, this, &MediaPlayerModel::changed);
}

bool MediaPlayerModel::hasSource() const { return m_media.musicSource().has_value(); }
bool MediaPlayerModel::unavailable() const { return m_media.mediaUnavailable(); }
QString MediaPlayerModel::title() const { return translate(m_media.musicTitle()); }
QString MediaPlayerModel::artist() const { return hasSource() ? m_media.musicArtist() : translate(m_media.musicArtist()); }
QString MediaPlayerModel::source() const { return m_media.musicSourceText(); }
QString MediaPlayerModel::artworkUrl() const
{
    if (m_media.musicImage().isNull())
        return {};
    return QStringLiteral("image://tarvio-media/artwork/%1").arg(m_media.artworkGeneration());
}
bool MediaPlayerModel::playing() const { return m_media.musicIsPlaying(); }
double MediaPlayerModel::progress() const
{
    const double d = m_media.musicDuration();
    return d > 0 ? std::clamp(m_media.musicPosition() / d, 0.0, 1.0) : 0.0;
}
QString MediaPlayerModel::elapsedText() const { return mediaTimeText(m_media.musicPosition()); }
QString MediaPlayerModel::totalText() const
{
    return m_media.musicDuration() > 0 ? mediaTimeText(m_media.musicDuration()) : QStringLiteral("--:--");
}
QStringList MediaPlayerModel::lyricLines() const
{
    QStringList out;
    for (const auto& line : m_media.lyrics())
        out.append(line.text);
    return out;
}
int MediaPlayerModel::lyricIndex() const
{
    QList<double> times;
    for (const auto& line : m_media.lyrics())
        times.append(line.time);
    return currentLyricIndex(times, m_media.musicPosition() + m_media.lyricsOffsetSeconds());
}
QString MediaPlayerModel::plainLyrics() const { return m_media.plainLyrics().value_or(QString()); }
QString MediaPlayerModel::lyricsOffsetText() const
{
    const double o = m_media.lyricsOffsetSeconds();
    return o == 0 ? QStringLiteral("0.00 s") : QStringLiteral("%1%2 s").arg(o > 0 ? "+" : "").arg(o, 0, 'f', 2);
}

void MediaPlayerModel::command(const QString& name) { m_media.musicCommand(name); }
void MediaPlayerModel::seekTo(double fraction)
{
    if (std::isfinite(fraction))
        m_media.seekMusic(std::clamp(fraction, 0.0, 1.0) * m_media.musicDuration());
}
void MediaPlayerModel::retry() { m_media.startMedia(); }
void MediaPlayerModel::shiftLyrics(double delta) { m_media.adjustLyricsOffset(delta); }
QString MediaPlayerModel::translate(const QString& text) const
{
    return Localizer::translate(text, m_island.settings().language);
}

} // namespace tarvio
