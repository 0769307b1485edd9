#include "features/media/qml/mediacardmodel.h"

#include "features/media/mediacard.h"
#include "features/media/mediastate.h"
#include "model/localizer.h"
#include "model/timetexts.h"
#include "model/tarviosettings.h"

namespace tarvio {

namespace {

QString l1(const char* s) { return QString::fromLatin1(s); }

} // namespace

MediaCardModel::MediaCardModel(MediaState& media, IslandContext& island, QObject* parent)
    : QObject(parent), m_media(media), m_island(island)
{
    connect(&media, &MediaState::mediaChanged, this, &MediaCardModel::changed);
    // The language, the long-track skips and the ambient artwork.
    m_settingsWatch = island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); });
}

MediaCardModel::~MediaCardModel()
{
    if (QmlInstance<MediaCardModel>::get() == this)
        QmlInstance<MediaCardModel>::set(nullptr);
}

QString MediaCardModel::translate(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

QVariantMap MediaCardModel::card() const
{
    const MediaState& m = m_media;
    const TarvioSettings& settings = m_island.settings();
    const bool hasSource = m.musicSource().has_value();
    const double duration = m.musicDuration();
    const double position = m.musicPosition();
    const bool skip = mediacard::skipMode(settings.longMediaControls, duration);
    const auto button = [&](mediacard::TransportSlot slot) {
        const auto b = mediacard::transportButton(slot, skip, m.musicIsPlaying(), hasSource, position);
        return QVariantMap{{l1("symbol"), b.symbol}, {l1("label"), translate(b.label)}};
    };
    QString artwork;
    // The image decoded once, served by the module's provider.
    if (settings.ambientArtwork && !m.musicImage().isNull())
        artwork = QStringLiteral("image://tarvio-media/artwork/%1").arg(m.artworkGeneration());
    return {{l1("hasSource"), hasSource},
            {l1("title"), m.musicTitle()},
            {l1("artist"), m.musicArtist()},
            {l1("playing"), m.musicIsPlaying()},
            {l1("unavailable"), m.mediaUnavailable()},
            {l1("seekRow"), mediacard::showsSeekRow(duration)},
            {l1("position"), position},
            {l1("maximum"), mediacard::seekMaximum(duration)},
            {l1("elapsedText"), islandtime::duration(position)},
            {l1("totalText"), islandtime::duration(duration)},
            {l1("artwork"), artwork},
            {l1("left"), button(mediacard::TransportSlot::left)},
            {l1("middle"), button(mediacard::TransportSlot::middle)},
            {l1("right"), button(mediacard::TransportSlot::right)},
            {l1("nothingPlaying"), translate(QStringLiteral("Nothing playing"))},
            {l1("retry"), translate(QStringLiteral("Retry"))}};
}

void MediaCardModel::transport(int slot)
{
    if (slot < 0 || slot > 2)
        return;
    MediaState& m = m_media;
    const bool skip = mediacard::skipMode(m_island.settings().longMediaControls, m.musicDuration());
    const auto b = mediacard::transportButton(mediacard::TransportSlot(slot), skip, m.musicIsPlaying(),
                                              m.musicSource().has_value(), m.musicPosition());
    switch (b.kind) {
    case mediacard::TransportKind::command: m.musicCommand(b.command); break;
    case mediacard::TransportKind::seek: m.seekMusic(b.seekTo); break;
    case mediacard::TransportKind::startMedia: m.startMedia(); break;
    }
}

void MediaCardModel::seekReleased(double seconds) { m_media.seekMusic(seconds); }

void MediaCardModel::artworkClicked() { m_media.openMediaSource(); }

void MediaCardModel::retryMedia() { m_media.startMedia(); }

} // namespace tarvio
