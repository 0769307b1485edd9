// Media state: Now Playing reports turned into the published music state,
// lyrics lookups, the paused-media expiry and the transport controls.
#include "model/appmodel.h"

#include "model/localizer.h"
#include "features/apps/applicationcatalog.h"
#include "features/media/mediaremoteservice.h"
#include "platform/storedform.h"

#include <QPointer>
#include <cmath>
#include <tuple>

namespace tarvio {

namespace {

void call(const std::function<void()>& fn)
{
    if (fn)
        fn();
}

} // namespace

void AppModel::startMedia()
{
    if (!m_settings.mediaDetection || !m_services.media)
        return;
    QPointer<AppModel> self(this);
    m_services.media->setCallbacks(
        [self](const MediaSnapshot& snapshot) {
            if (self)
                self->applyMedia(snapshot);
        },
        [self] {
            if (self && !self->m_mediaUnavailable) {
                self->m_mediaUnavailable = true;
                Q_EMIT self->mediaChanged();
            }
        });
    if (m_mediaUnavailable) {
        m_mediaUnavailable = false;
        Q_EMIT mediaChanged();
    }
    m_services.media->start();
}

void AppModel::stopMedia()
{
    if (m_services.media)
        m_services.media->stop();
}

void AppModel::applyMedia(const MediaSnapshot& s)
{
    const auto published = [this] {
        return std::make_tuple(m_musicTitle, m_musicArtist, m_musicSource, m_mediaBundleID, m_musicIsPlaying,
                               m_musicDuration, m_musicPosition, m_musicArtwork, m_musicTint, m_mediaUnavailable,
                               m_pausedMediaExpired);
    };
    const auto before = published();
    const bool liveBefore = hasLiveActivity();
    const QList<MiniActivity> activitiesBefore = miniActivities();
    const bool wasPlaying = m_musicIsPlaying;
    const bool hadSource = m_musicSource.has_value();

    m_mediaUnavailable = false;
    m_mediaSnapshot = s;

    const std::optional<QString> id = s.parentApplicationBundleIdentifier ? s.parentApplicationBundleIdentifier
                                                                          : s.bundleIdentifier;
    m_mediaBundleID = id;
    m_musicSource.reset();
    if (id) {
        // The id is what the player reported: it names an application only
        // as an exact installed entry; otherwise it is shown as it came.
        std::optional<InstalledApplication> app;
        if (m_services.applications)
            app = m_services.applications->find(*id);
        m_musicSource = app && !app->name.isEmpty() ? app->name : *id;
    }
    const bool available = s.isAvailable();
    const QString nowPlaying = Localizer::translate(QStringLiteral("Now playing"), m_settings.language);
    if (available && !m_musicSource)
        m_musicSource = nowPlaying;

    if (available)
        m_musicTitle = s.title ? *s.title : m_musicSource.value_or(nowPlaying);
    else
        m_musicTitle = QStringLiteral("Nothing playing");
    if (available)
        m_musicArtist = s.artist && !s.artist->isEmpty() ? *s.artist : m_musicSource.value_or(QString());
    else
        m_musicArtist = QStringLiteral("Play music or video in any app");

    m_musicIsPlaying = s.playing.value_or(false);

    if (m_musicIsPlaying || !m_musicSource) {
        m_mediaPauseTask.cancel();
        m_pausedMediaExpired = false;
    } else if (!hadSource || wasPlaying) {
        schedulePausedMediaExpiry();
    }

    m_musicDuration = s.durationMicros ? std::max(0.0, *s.durationMicros / 1'000'000.0) : 0.0;
    if (std::isnan(m_musicDuration))
        m_musicDuration = 0;
    m_musicPosition = s.position(m_clock.now());

    if (s.artworkData != m_artworkEncoded) {
        m_artworkEncoded = s.artworkData;
        m_musicArtwork.clear();
        m_musicTint = kDefaultMusicTint;
        const auto bytes = s.artworkData ? storedform::fromBase64(*s.artworkData) : std::nullopt;
        if (bytes && !bytes->isEmpty() && m_services.artwork) {
            if (const auto decoded = m_services.artwork->decode(*bytes)) {
                m_musicArtwork = decoded->bytes;
                m_musicTint = decoded->tint.value_or(kDefaultMusicTint);
            }
        }
    }

    if (published() != before)
        Q_EMIT mediaChanged();

    refreshLyricsIfNeeded();

    if (!m_musicSource && mediaHoverOpen()) {
        setMediaHoverOpen(false);
        setMediaPreviewMixerOpen(false);
    }

    refreshIslandLayout();
    if (hasLiveActivity() != liveBefore || miniActivities() != activitiesBefore)
        call(onLayoutChange);
}

void AppModel::setMusicPosition(double position)
{
    if (position == m_musicPosition)
        return;
    m_musicPosition = position;
    Q_EMIT mediaChanged();
}

void AppModel::clearLyrics()
{
    ++m_lyricsGeneration;
    m_lyricsDeadline.cancel();
    const bool changed = !m_lyrics.isEmpty() || m_plainLyrics || m_lyricsLoading;
    m_lyrics.clear();
    m_plainLyrics.reset();
    m_lyricsLoading = false;
    if (changed)
        Q_EMIT lyricsChanged();
}

void AppModel::refreshLyricsIfNeeded()
{
    const QString key = mediaTrackKey(m_musicSource, m_musicTitle, m_musicArtist);
    if (key == m_lyricsLookupKey)
        return;
    m_lyricsLookupKey = key;
    const double offset = LyricsOffsets(defaults()).offset(key);
    const bool offsetChanged = offset != m_lyricsOffsetSeconds;
    m_lyricsOffsetSeconds = offset;
    clearLyrics();
    if (offsetChanged)
        Q_EMIT lyricsChanged();

    if (!m_settings.syncedLyrics || key.isEmpty() || m_musicTitle.isEmpty() || m_musicArtist.isEmpty()
        || !m_services.lyrics)
        return;
    m_lyricsLoading = true;
    Q_EMIT lyricsChanged();
    const std::uint64_t generation = m_lyricsGeneration;
    QPointer<AppModel> self(this);
    auto finish = [self, generation, key](SyncedLyricsResult result) {
        if (!self || self->m_lyricsGeneration != generation || self->m_lyricsLookupKey != key)
            return;
        ++self->m_lyricsGeneration; // one answer per lookup
        self->m_lyricsDeadline.cancel();
        self->m_lyrics = std::move(result.lines);
        self->m_plainLyrics = std::move(result.plain);
        self->m_lyricsLoading = false;
        Q_EMIT self->lyricsChanged();
        if (self->isExpanded() && self->activeTab() == IslandTab::music)
            call(self->onLayoutChange);
    };
    m_lyricsDeadline.start(m_clock, lyricsDeadline, [finish] { finish({}); });
    m_services.lyrics->fetch(m_musicTitle, m_musicArtist, m_musicDuration, finish);
}

void AppModel::cancelPausedMediaExpiry()
{
    m_mediaPauseTask.cancel();
    if (m_pausedMediaExpired) {
        m_pausedMediaExpired = false;
        Q_EMIT mediaChanged();
    }
}

void AppModel::schedulePausedMediaExpiry()
{
    cancelPausedMediaExpiry();
    if (!m_settings.hidePausedMedia)
        return;
    QPointer<AppModel> self(this);
    m_mediaPauseTask.start(m_clock, pausedMediaExpiry, [self] {
        if (!self || !self->m_musicSource || self->m_musicIsPlaying)
            return;
        self->m_pausedMediaExpired = true;
        Q_EMIT self->mediaChanged();
        self->setMediaHoverOpen(false);
        self->refreshIslandLayout();
        call(self->onLayoutChange);
    });
}

double AppModel::currentMusicPosition(const QDateTime& at) const
{
    return m_mediaSnapshot ? m_mediaSnapshot->position(at) : m_musicPosition;
}

void AppModel::adjustLyricsOffset(double delta)
{
    const double v = nextLyricsOffset(m_lyricsOffsetSeconds, delta);
    if (v != m_lyricsOffsetSeconds) {
        m_lyricsOffsetSeconds = v;
        Q_EMIT lyricsChanged();
    }
    if (m_lyricsLookupKey.isEmpty())
        return;
    LyricsOffsets(defaults()).store(m_lyricsLookupKey, v);
}

QString AppModel::mediaAppIcon() const
{
    if (!m_mediaBundleID || !m_services.applications)
        return {};
    const auto app = m_services.applications->find(*m_mediaBundleID);
    return app ? app->iconName : QString();
}

void AppModel::openMediaSource()
{
    if (!m_mediaBundleID || !m_services.applications)
        return;
    if (const auto app = m_services.applications->find(*m_mediaBundleID))
        m_services.applications->launch(*app);
}

void AppModel::seekMusic(double target)
{
    if (!m_musicSource || !(m_musicDuration > 0) || !std::isfinite(target))
        return;
    const double t = std::max(0.0, std::min(m_musicDuration, target));
    if (m_services.media)
        m_services.media->seek(t);
    if (m_mediaSnapshot) {
        m_mediaSnapshot->elapsedTimeMicros = t * 1'000'000;
        m_mediaSnapshot->timestampEpochMicros = storedform::secondsSince1970(m_clock.now()) * 1'000'000;
    }
    setMusicPosition(t);
}

void AppModel::musicCommand(const QString& name)
{
    if (!m_musicSource || !m_services.media)
        return;
    static const std::map<QString, int> commands{
        {QStringLiteral("playpause"), 2},
        {QStringLiteral("next track"), 4},
        {QStringLiteral("previous track"), 5},
    };
    const auto it = commands.find(name);
    if (it == commands.end())
        return;
    m_services.media->perform({QStringLiteral("send"), QString::number(it->second)});
}

} // namespace tarvio
