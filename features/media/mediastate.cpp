#include "features/media/mediastate.h"
#include <nlohmann/json.hpp>

#include "features/apps/applicationcatalog.h"
#include "features/media/mediaremoteservice.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include "platform/base/saturating.h"
#include "platform/defaults.h"
#include "platform/storedform.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <QPointer>

namespace tarvio {

bool MediaSnapshot::isAvailable() const
{
    return bundleIdentifier || parentApplicationBundleIdentifier || (title && !title->isEmpty());
}

double MediaSnapshot::position(const QDateTime& at) const
{
    double base = elapsedTimeMicros.value_or(0) / 1'000'000.0;
    if (playing.value_or(false) && timestampEpochMicros) {
        const double elapsed = std::max(0.0, storedform::secondsSince1970(at) - *timestampEpochMicros / 1'000'000.0);
        const double rate = playbackRate ? std::max(0.0, *playbackRate) : 1.0;
        base += rate * elapsed;
    }
    double result = std::isnan(base) ? 0.0 : std::max(0.0, base);
    if (durationMicros) {
        const double duration = *durationMicros / 1'000'000.0;
        if (duration > 0)
            result = std::min(result, duration);
    }
    return result;
}

QString mediaTrackKey(const std::optional<QString>& source, const QString& title, const QString& artist)
{
    if (!source)
        return {};
    return title + QChar(0x1F) + artist;
}

double nextLyricsOffset(double current, double delta)
{
    const double v = current + delta;
    if (!(v >= -10))
        return -10;
    return static_cast<double>(saturatingRound<std::int64_t>(std::min(v, 10.0) * 4)) / 4;
}

namespace {

std::optional<double> numberIn(const nlohmann::json& dict, const QString& key)
{
    const auto it = dict.find(key.toStdString());
    if (it == dict.end() || !it->is_number())
        return std::nullopt;
    return it->get<double>();
}

} // namespace

double LyricsOffsets::offset(const QString& trackKey) const
{
    const auto stored = m_defaults.value(QString::fromLatin1(key));
    const auto dict = stored ? stored->toDictionary() : std::nullopt;
    if (!dict)
        return 0;
    const auto v = numberIn(*dict, trackKey);
    return v && std::isfinite(*v) ? *v : 0;
}

void LyricsOffsets::store(const QString& trackKey, double seconds)
{
    const QString dictKey = QString::fromLatin1(key);
    const QString recentKey = QString::fromLatin1(orderKey);
    nlohmann::json dict = nlohmann::json::object();
    if (const auto stored = m_defaults.value(dictKey)) {
        if (const auto d = stored->toDictionary()) {
            const bool allNumbers = std::all_of(d->begin(), d->end(), [](const nlohmann::json& v) { return v.is_number(); });
            if (allNumbers)
                dict = *d;
        }
    }
    QStringList recent;
    if (const auto stored = m_defaults.value(recentKey)) {
        if (const auto a = stored->toArray())
            for (const auto& item : *a)
                if (item.is_string())
                    recent.append(QString::fromStdString(item.get<std::string>()));
    }

    const std::string k = trackKey.toStdString();
    recent.removeAll(trackKey);
    if (seconds != 0) {
        dict[k] = seconds;
        recent.append(trackKey);
    } else {
        dict.erase(k);
    }

    // Entries the order list does not know are older than every listed one.
    while (dict.size() > static_cast<std::size_t>(maximumTracks)) {
        std::string oldest;
        for (auto it = dict.begin(); it != dict.end(); ++it) {
            if (!recent.contains(QString::fromStdString(it.key()))) {
                oldest = it.key();
                break;
            }
        }
        if (oldest.empty() && !recent.isEmpty())
            oldest = recent.takeFirst().toStdString();
        if (oldest.empty())
            break;
        dict.erase(oldest);
    }
    QStringList kept;
    for (const QString& r : recent)
        if (dict.contains(r.toStdString()))
            kept.append(r);

    nlohmann::json order = nlohmann::json::array();
    for (const QString& r : kept)
        order.push_back(r.toStdString());
    m_defaults.setValue(dictKey, DefaultsValue::dictionary(dict));
    m_defaults.setValue(recentKey, DefaultsValue::array(order));
}

MediaState::MediaState(Clock& clock, Defaults& defaults, IslandContext& island, Services services, Host host,
                       QObject* parent)
    : QObject(parent), m_clock(clock), m_defaults(defaults), m_island(island), m_services(services),
      m_host(std::move(host))
{
}

MediaState::~MediaState() = default;

void MediaState::report(const MediaSnapshot& snapshot)
{
    if (m_host.apply)
        m_host.apply(snapshot);
    else
        applyMedia(snapshot);
}

void MediaState::startMedia()
{
    if (!m_island.settings().mediaDetection || !m_services.media)
        return;
    QPointer<MediaState> self(this);
    m_services.media->setCallbacks(
        [self](const MediaSnapshot& snapshot) {
            if (self)
                self->report(snapshot);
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

void MediaState::stopMedia()
{
    if (m_services.media)
        m_services.media->stop();
}

void MediaState::settingsChanged(const TarvioSettings& old)
{
    const TarvioSettings& s = m_island.settings();
    if (s.mediaDetection != old.mediaDetection) {
        if (s.mediaDetection) {
            startMedia();
        } else {
            stopMedia();
            report(MediaSnapshot{});
        }
    }
    if (s.syncedLyrics != old.syncedLyrics) {
        // A fresh lookup even for the track already on screen.
        m_lyricsLookupKey.clear();
        if (s.syncedLyrics)
            refreshLyricsIfNeeded();
        else
            clearLyrics();
    }
    if (s.hidePausedMedia != old.hidePausedMedia) {
        if (s.hidePausedMedia && m_musicSource && !m_musicIsPlaying)
            schedulePausedMediaExpiry();
        else
            cancelPausedMediaExpiry();
    }
}

void MediaState::applyMedia(const MediaSnapshot& s)
{
    const auto published = [this] {
        return std::make_tuple(m_musicTitle, m_musicArtist, m_musicSource, m_mediaBundleID, m_musicIsPlaying,
                               m_musicDuration, m_musicPosition, m_musicArtwork, m_artworkGeneration, m_musicTint, m_mediaUnavailable,
                               m_pausedMediaExpired);
    };
    const auto before = published();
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
    const QString nowPlaying = Localizer::translate(QStringLiteral("Now playing"), m_island.settings().language);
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
        m_musicImage = QImage();
        m_musicTint = kDefaultMusicTint;
        // A later artwork voids the answer for this one.
        const std::uint64_t generation = ++m_artworkGeneration;
        const auto bytes = s.artworkData ? storedform::fromBase64(*s.artworkData) : std::nullopt;
        if (bytes && !bytes->isEmpty() && m_services.artwork) {
            QPointer<MediaState> self(this);
            m_services.artwork->decode(*bytes, [self, generation](std::optional<DecodedArtwork> decoded) {
                if (!self || self->m_artworkGeneration != generation || !decoded)
                    return;
                self->m_musicArtwork = decoded->bytes;
                self->m_musicImage = decoded->image;
                self->m_musicTint = decoded->tint.value_or(kDefaultMusicTint);
                ++self->m_artworkGeneration;
                Q_EMIT self->mediaChanged();
            });
        }
    }

    if (published() != before)
        Q_EMIT mediaChanged();

    refreshLyricsIfNeeded();
}

bool MediaState::positionMoves() const
{
    const auto& s = m_mediaSnapshot;
    return s && s->playing.value_or(false) && s->timestampEpochMicros && s->playbackRate.value_or(1.0) > 0;
}

void MediaState::tick(const QDateTime& now)
{
    if (!m_mediaSnapshot)
        return;
    const double position = m_mediaSnapshot->position(now);
    if (std::abs(position - m_musicPosition) >= 0.05)
        setMusicPosition(position);
}

void MediaState::setMusicPosition(double position)
{
    if (position == m_musicPosition)
        return;
    m_musicPosition = position;
    Q_EMIT mediaChanged();
}

void MediaState::clearLyrics()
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

void MediaState::refreshLyricsIfNeeded()
{
    const QString key = mediaTrackKey(m_musicSource, m_musicTitle, m_musicArtist);
    if (key == m_lyricsLookupKey)
        return;
    m_lyricsLookupKey = key;
    const double offset = LyricsOffsets(m_defaults).offset(key);
    const bool offsetChanged = offset != m_lyricsOffsetSeconds;
    m_lyricsOffsetSeconds = offset;
    clearLyrics();
    if (offsetChanged)
        Q_EMIT lyricsChanged();

    if (!m_island.settings().syncedLyrics || key.isEmpty() || m_musicTitle.isEmpty() || m_musicArtist.isEmpty()
        || !m_services.lyrics)
        return;
    m_lyricsLoading = true;
    Q_EMIT lyricsChanged();
    const std::uint64_t generation = m_lyricsGeneration;
    QPointer<MediaState> self(this);
    auto finish = [self, generation, key](SyncedLyricsResult result) {
        if (!self || self->m_lyricsGeneration != generation || self->m_lyricsLookupKey != key)
            return;
        ++self->m_lyricsGeneration; // one answer per lookup
        self->m_lyricsDeadline.cancel();
        self->m_lyrics = std::move(result.lines);
        self->m_plainLyrics = std::move(result.plain);
        self->m_lyricsLoading = false;
        Q_EMIT self->lyricsChanged();
        if (self->m_host.lyricsArrived)
            self->m_host.lyricsArrived();
    };
    m_lyricsDeadline.start(m_clock, lyricsDeadline, [finish] { finish({}); });
    m_services.lyrics->fetch(m_musicTitle, m_musicArtist, m_musicDuration, finish);
}

void MediaState::cancelPausedMediaExpiry()
{
    m_mediaPauseTask.cancel();
    if (m_pausedMediaExpired) {
        m_pausedMediaExpired = false;
        Q_EMIT mediaChanged();
    }
}

void MediaState::schedulePausedMediaExpiry()
{
    cancelPausedMediaExpiry();
    if (!m_island.settings().hidePausedMedia)
        return;
    QPointer<MediaState> self(this);
    m_mediaPauseTask.start(m_clock, pausedMediaExpiry, [self] {
        if (!self || !self->m_musicSource || self->m_musicIsPlaying)
            return;
        self->m_pausedMediaExpired = true;
        Q_EMIT self->mediaChanged();
        if (self->m_host.pausedMediaExpired)
            self->m_host.pausedMediaExpired();
    });
}

double MediaState::currentMusicPosition(const QDateTime& at) const
{
    return m_mediaSnapshot ? m_mediaSnapshot->position(at) : m_musicPosition;
}

void MediaState::adjustLyricsOffset(double delta)
{
    const double v = nextLyricsOffset(m_lyricsOffsetSeconds, delta);
    if (v != m_lyricsOffsetSeconds) {
        m_lyricsOffsetSeconds = v;
        Q_EMIT lyricsChanged();
    }
    if (m_lyricsLookupKey.isEmpty())
        return;
    LyricsOffsets(m_defaults).store(m_lyricsLookupKey, v);
}

QString MediaState::mediaAppIcon() const
{
    if (!m_mediaBundleID || !m_services.applications)
        return {};
    const auto app = m_services.applications->find(*m_mediaBundleID);
    return app ? app->iconName : QString();
}

void MediaState::openMediaSource()
{
    if (!m_mediaBundleID || !m_services.applications)
        return;
    if (const auto app = m_services.applications->find(*m_mediaBundleID))
        m_services.applications->launch(*app);
}

void MediaState::seekMusic(double target)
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

void MediaState::musicCommand(const QString& name)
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
