#include "features/media/qml/mediaviewmodel.h"

#include "features/media/mediacard.h"
#include "features/media/mediastate.h"
#include "features/media/mediaviews.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <QUrl>

namespace tarvio {

MediaViewModel::MediaViewModel(MediaState& media, IslandContext& island, QObject* parent)
    : QObject(parent), m_media(media), m_island(island)
{
    connect(&media, &MediaState::mediaChanged, this, &MediaViewModel::changed);
    // The language, the artwork switches and the long-track skips.
    m_settingsWatch = island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); });
}

MediaViewModel::~MediaViewModel() = default;

bool MediaViewModel::hasSource() const { return m_media.musicSource().has_value(); }
bool MediaViewModel::unavailable() const { return m_media.mediaUnavailable(); }
QString MediaViewModel::title() const { return m_media.musicTitle(); }
QString MediaViewModel::artist() const { return m_media.musicArtist(); }

QString MediaViewModel::artworkContent() const
{
    if (m_island.settings().showArtwork && !m_media.musicImage().isNull())
        return QStringLiteral("artwork");
    if (!m_media.mediaAppIcon().isEmpty())
        return QStringLiteral("icon");
    return QStringLiteral("placeholder");
}

QString MediaViewModel::artworkUrl() const
{
    if (m_media.musicImage().isNull())
        return {};
    return QStringLiteral("image://tarvio-media/artwork/%1").arg(m_media.artworkGeneration());
}

QString MediaViewModel::appIconUrl() const
{
    const QString icon = m_media.mediaAppIcon();
    if (icon.isEmpty())
        return {};
    return QStringLiteral("image://tarvio-media/icon/") + QString::fromLatin1(QUrl::toPercentEncoding(icon));
}

bool MediaViewModel::ambient() const
{
    const TarvioSettings& s = m_island.settings();
    return s.ambientArtwork && s.showArtwork && !m_media.musicImage().isNull();
}

bool MediaViewModel::playing() const { return m_media.musicIsPlaying(); }
double MediaViewModel::position() const { return m_media.musicPosition(); }
double MediaViewModel::seekMaximum() const { return mediacard::seekMaximum(m_media.musicDuration()); }
bool MediaViewModel::seekEnabled() const { return m_media.musicDuration() > 0; }
double MediaViewModel::progress() const { return mediaviews::progress(m_media.musicPosition(), m_media.musicDuration()); }
QString MediaViewModel::elapsedText() const { return mediaviews::clock(m_media.musicPosition()); }
QString MediaViewModel::remainingText() const
{
    return mediaviews::remaining(m_media.musicDuration(), m_media.musicPosition());
}

QColor MediaViewModel::tint() const
{
    const TintColor t = m_media.musicTint();
    return QColor::fromRgbF(float(t.red), float(t.green), float(t.blue), float(t.opacity));
}

bool MediaViewModel::longForm() const
{
    return mediacard::skipMode(m_island.settings().longMediaControls, m_media.musicDuration());
}

QVariantMap MediaViewModel::button(int slot) const
{
    const auto b = mediacard::transportButton(mediacard::TransportSlot(slot), longForm(), m_media.musicIsPlaying(),
                                              true, m_media.musicPosition());
    return {{QStringLiteral("symbol"), b.symbol}, {QStringLiteral("label"), translate(b.label)}};
}

QVariantMap MediaViewModel::left() const { return button(0); }
QVariantMap MediaViewModel::middle() const { return button(1); }
QVariantMap MediaViewModel::right() const { return button(2); }
bool MediaViewModel::reduceMotion() const { return m_island.settings().reduceMotion; }

QString MediaViewModel::translate(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

void MediaViewModel::transport(int slot)
{
    if (slot < 0 || slot > 2)
        return;
    const auto b = mediacard::transportButton(mediacard::TransportSlot(slot), longForm(), m_media.musicIsPlaying(),
                                              true, m_media.musicPosition());
    // The state ignores both while no source is known.
    if (b.kind == mediacard::TransportKind::seek)
        m_media.seekMusic(b.seekTo);
    else
        m_media.musicCommand(b.command);
}

void MediaViewModel::seekReleased(double seconds) { m_media.seekMusic(seconds); }
void MediaViewModel::openSource() { m_media.openMediaSource(); }
void MediaViewModel::retry() { m_media.startMedia(); }

} // namespace tarvio
