#include "features/apps/fakeapplicationcatalog.h"
#include "features/media/fakemediaremoteservice.h"
#include "features/media/mediamodule.h"
#include "features/media/mediastate.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "platform/storedform.h"
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tarvio;

namespace {

MediaSnapshot playing(const char* title, const char* artist, bool isPlaying = true)
{
    MediaSnapshot s;
    s.bundleIdentifier = QStringLiteral("org.example.Player");
    s.title = QString::fromLatin1(title);
    s.artist = QString::fromLatin1(artist);
    s.playing = isPlaying;
    return s;
}

// The media area alone over a recording island and fake services.
struct MediaRig {
    MediaRig()
    {
        applications.installed[QStringLiteral("org.example.Player")] =
            InstalledApplication{QStringLiteral("org.example.Player"), QStringLiteral("Player"),
                                 QStringLiteral("org.example.Player"), QStringLiteral("/usr/share/applications/org.example.Player.desktop")};
        module.start();
    }
    void settings(const std::function<void(TarvioSettings&)>& change) { island.updateSettings(change); }

    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeMediaService media;
    FakeLyrics lyrics;
    FakeArtwork artwork;
    FakeApplications applications;
    MediaModule module{clock, defaults, island, {&media, &lyrics, &artwork, &applications}};
    MediaState& state = module.state();
};

class MediaStateTest : public testing::Test {
protected:
    MediaState& state() { return rig.state; }
    void apply(const MediaSnapshot& snapshot) { rig.module.apply(snapshot); }

    MediaRig rig;
};

struct SourceCase {
    const char* name;
    MediaSnapshot snapshot;
    std::optional<QString> bundle;
    std::optional<QString> source;
    QString title;
    QString artist;
};

MediaSnapshot snap(std::optional<QString> bundle, std::optional<QString> parent, std::optional<QString> title,
                   std::optional<QString> artist)
{
    MediaSnapshot s;
    s.bundleIdentifier = bundle;
    s.parentApplicationBundleIdentifier = parent;
    s.title = title;
    s.artist = artist;
    return s;
}

class MediaSource : public MediaStateTest, public testing::WithParamInterface<SourceCase> {};

TEST_P(MediaSource, Snapshot)
{
    const SourceCase& c = GetParam();
    apply(c.snapshot);
    EXPECT_EQ(state().mediaBundleID(), c.bundle);
    EXPECT_EQ(state().musicSource(), c.source);
    EXPECT_EQ(state().musicTitle(), c.title);
    EXPECT_EQ(state().musicArtist(), c.artist);
}

INSTANTIATE_TEST_SUITE_P(
    All, MediaSource,
    testing::Values(
        SourceCase{"installed_without_title", snap("org.example.Player", {}, {}, {}), "org.example.Player", "Player", "Player", "Player"},
        SourceCase{"parent_names_the_source", snap("org.example.Helper", "org.example.Player", "Song", "Band"),
                   "org.example.Player", "Player", "Song", "Band"},
        SourceCase{"not_installed", snap("com.unknown.app", {}, "Song", "Band"), "com.unknown.app", "com.unknown.app", "Song", "Band"},
        SourceCase{"path_like_id_is_only_text", snap("../../bin/sh", {}, "Song", {}), "../../bin/sh", "../../bin/sh", "Song", "../../bin/sh"},
        SourceCase{"title_without_player", snap({}, {}, "Song", "Band"), {}, "Now playing", "Song", "Band"},
        SourceCase{"empty_artist_shows_source", snap("org.example.Player", {}, "Song", ""), "org.example.Player", "Player", "Song", "Player"},
        SourceCase{"empty_snapshot", MediaSnapshot{}, {}, {}, "Nothing playing", "Play music or video in any app"}),
    [](const testing::TestParamInfo<SourceCase>& i) { return std::string(i.param.name); });

TEST_F(MediaStateTest, DurationIsSecondsAndNeverNegative)
{
    MediaSnapshot s = playing("Song", "Band");
    s.durationMicros = -5'000'000;
    apply(s);
    EXPECT_EQ(state().musicDuration(), 0);
    s.durationMicros = 215'000'000;
    apply(s);
    EXPECT_EQ(state().musicDuration(), 215);
}

TEST_F(MediaStateTest, ArtworkIsDecodedOnlyWhenItsTextChanges)
{
    MediaSnapshot s = playing("Song", "Band");
    s.artworkData = storedform::base64("IMG-1");
    apply(s);
    apply(s);
    EXPECT_EQ(rig.artwork.decodes, 1);
    EXPECT_EQ(state().musicArtwork(), QByteArray("IMG-1"));
    EXPECT_EQ(state().musicTint(), (TintColor{0.1, 0.2, 0.3, 1}));

    s.artworkData.reset();
    apply(s);
    EXPECT_TRUE(state().musicArtwork().isEmpty());
    EXPECT_EQ(state().musicTint(), kDefaultMusicTint);

    s.artworkData = QStringLiteral("not base64!");
    apply(s);
    s.artworkData = storedform::base64("GIF89a");
    apply(s);
    EXPECT_TRUE(state().musicArtwork().isEmpty());
    EXPECT_EQ(state().musicTint(), kDefaultMusicTint);
}

TEST_F(MediaStateTest, ResumingBeforeTheExpiryCancelsIt)
{
    rig.settings([](TarvioSettings& s) { s.hidePausedMedia = true; });
    apply(playing("Song", "Band", false));
    rig.clock.advance(10);
    apply(playing("Song", "Band"));
    rig.clock.advance(60);
    EXPECT_FALSE(state().pausedMediaExpired());

    // and with hiding off nothing ever expires
    rig.settings([](TarvioSettings& s) { s.hidePausedMedia = false; });
    apply(playing("Song", "Band", false));
    rig.clock.advance(60);
    EXPECT_FALSE(state().pausedMediaExpired());
}

struct PositionCase {
    const char* name;
    std::optional<bool> playing;
    std::optional<double> elapsed;     // seconds
    std::optional<double> stampOffset; // seconds before now
    std::optional<double> rate;
    std::optional<double> duration; // seconds
    double expected;
};

class MediaPosition : public testing::TestWithParam<PositionCase> {};

TEST_P(MediaPosition, Extrapolated)
{
    const PositionCase& c = GetParam();
    const QDateTime now = QDateTime(QDate(2026, 2, 1), QTime(10, 0), Qt::UTC);
    MediaSnapshot s;
    s.playing = c.playing;
    if (c.elapsed)
        s.elapsedTimeMicros = *c.elapsed * 1e6;
    if (c.stampOffset)
        s.timestampEpochMicros = (storedform::secondsSince1970(now) - *c.stampOffset) * 1e6;
    s.playbackRate = c.rate;
    if (c.duration)
        s.durationMicros = *c.duration * 1e6;
    EXPECT_NEAR(s.position(now), c.expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    All, MediaPosition,
    testing::Values(PositionCase{"playing_advances", true, 10, 5, {}, {}, 15},
                    PositionCase{"double_rate", true, 10, 5, 2, {}, 20},
                    PositionCase{"paused_stays", false, 10, 5, {}, {}, 10},
                    PositionCase{"negative_rate_freezes", true, 10, 5, -1, {}, 10},
                    PositionCase{"no_timestamp", true, 10, {}, {}, {}, 10},
                    PositionCase{"stamp_in_the_future", true, 10, -5, {}, {}, 10},
                    PositionCase{"never_below_zero", false, -3, {}, {}, {}, 0},
                    PositionCase{"capped_at_duration", true, 200, 30, {}, 215, 215},
                    PositionCase{"zero_duration_not_a_cap", true, 200, 30, {}, 0, 230},
                    PositionCase{"nan_counts_as_zero", false, std::numeric_limits<double>::quiet_NaN(), {}, {}, {}, 0}),
    [](const testing::TestParamInfo<PositionCase>& i) { return std::string(i.param.name); });

TEST_F(MediaStateTest, CurrentPositionWithoutASnapshotIsThePublishedOne)
{
    EXPECT_EQ(state().currentMusicPosition(rig.clock.now()), 0);
    MediaSnapshot s = playing("Song", "Band");
    s.elapsedTimeMicros = 4e6;
    s.timestampEpochMicros = storedform::secondsSince1970(rig.clock.now()) * 1e6;
    apply(s);
    EXPECT_NEAR(state().currentMusicPosition(rig.clock.now().addSecs(3)), 7, 1e-6);
}

struct OffsetCase {
    const char* name;
    double current;
    double delta;
    double expected;
};

class LyricsOffsetStep : public testing::TestWithParam<OffsetCase> {};

TEST_P(LyricsOffsetStep, Rounded)
{
    EXPECT_EQ(nextLyricsOffset(GetParam().current, GetParam().delta), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(All, LyricsOffsetStep,
                         testing::Values(OffsetCase{"up_to_ten", 9.75, 0.25, 10}, OffsetCase{"stays_at_ten", 10, 0.25, 10},
                                         OffsetCase{"down_to_minus_ten", -9.75, -0.25, -10},
                                         OffsetCase{"stays_at_minus_ten", -10, -0.25, -10},
                                         OffsetCase{"tenth_rounds_to_zero", 0, 0.1, 0},
                                         OffsetCase{"eighth_rounds_away", 0, 0.125, 0.25},
                                         OffsetCase{"negative_eighth_rounds_away", 0, -0.125, -0.25},
                                         OffsetCase{"not_a_number", 0, std::numeric_limits<double>::quiet_NaN(), -10},
                                         OffsetCase{"far_above", 0, 1e300, 10}),
                         [](const testing::TestParamInfo<OffsetCase>& i) { return std::string(i.param.name); });

nlohmann::json storedOffsets(MediaRig& rig)
{
    const auto v = rig.defaults.value(QString::fromLatin1(LyricsOffsets::key));
    return v && v->toDictionary() ? *v->toDictionary() : nlohmann::json();
}

TEST_F(MediaStateTest, LyricsOffsetIsStoredPerTrackAndRemovedAtZero)
{
    apply(playing("Song", "Band"));
    const std::string key = QStringLiteral("Song\u001FBand").toStdString();
    state().adjustLyricsOffset(0.25);
    state().adjustLyricsOffset(0.25);
    EXPECT_EQ(state().lyricsOffsetSeconds(), 0.5);
    EXPECT_EQ(storedOffsets(rig)[key], 0.5);

    apply(playing("Other", "Band"));
    EXPECT_EQ(state().lyricsOffsetSeconds(), 0);
    apply(playing("Song", "Band"));
    EXPECT_EQ(state().lyricsOffsetSeconds(), 0.5);

    state().adjustLyricsOffset(-0.25);
    state().adjustLyricsOffset(-0.25);
    EXPECT_FALSE(storedOffsets(rig).contains(key));
}

TEST_F(MediaStateTest, LyricsOffsetWithoutATrackIsKeptInMemoryOnly)
{
    apply(MediaSnapshot{});
    state().adjustLyricsOffset(0.25);
    EXPECT_EQ(state().lyricsOffsetSeconds(), 0.25);
    EXPECT_FALSE(rig.defaults.contains(QString::fromLatin1(LyricsOffsets::key)));
}

TEST_F(MediaStateTest, StoredOffsetIsReadWhenTheTrackStarts)
{
    rig.defaults.setValue(QString::fromLatin1(LyricsOffsets::key),
                            DefaultsValue::dictionary({{QStringLiteral("Song\u001FBand").toStdString(), 1.5}}));
    apply(playing("Song", "Band"));
    EXPECT_EQ(state().lyricsOffsetSeconds(), 1.5);
}

TEST(LyricsOffsetsStore, KeepsTheFiveHundredMostRecentTracks)
{
    MemoryDefaults defaults;
    // an older dictionary without the order list: its entries go first
    defaults.setValue(QString::fromLatin1(LyricsOffsets::key), DefaultsValue::dictionary({{"legacy", 2.0}}));
    LyricsOffsets offsets(defaults);
    for (int i = 0; i < 505; ++i)
        offsets.store(QStringLiteral("track %1").arg(i), 0.25);
    offsets.store(QStringLiteral("track 5"), 0.5); // used again: now the newest
    offsets.store(QStringLiteral("track 505"), 0.25);

    const auto dict = *defaults.value(QString::fromLatin1(LyricsOffsets::key))->toDictionary();
    EXPECT_EQ(dict.size(), 500u);
    EXPECT_FALSE(dict.contains("legacy"));
    for (int gone : {0, 1, 2, 3, 4, 6})
        EXPECT_FALSE(dict.contains(QStringLiteral("track %1").arg(gone).toStdString())) << gone;
    EXPECT_EQ(offsets.offset(QStringLiteral("track 5")), 0.5);
    EXPECT_EQ(offsets.offset(QStringLiteral("track 505")), 0.25);
    const auto order = *defaults.value(QString::fromLatin1(LyricsOffsets::orderKey))->toArray();
    EXPECT_EQ(order.size(), 500u);
}

TEST_F(MediaStateTest, LateLyricsForAnEarlierTrackAreDropped)
{
    apply(playing("First", "Band"));
    apply(playing("Second", "Band"));
    ASSERT_EQ(rig.lyrics.requests.size(), 2u);
    EXPECT_TRUE(state().lyricsLoading());

    rig.lyrics.requests[0].done({{{1.0, "old line"}}, QStringLiteral("old")});
    EXPECT_TRUE(state().lyrics().isEmpty());
    EXPECT_TRUE(state().lyricsLoading());

    rig.lyrics.requests[1].done({{{2.0, "new line"}}, QStringLiteral("new")});
    ASSERT_EQ(state().lyrics().size(), 1);
    EXPECT_EQ(state().lyrics()[0].text, "new line");
    EXPECT_EQ(state().plainLyrics(), "new");
    EXPECT_FALSE(state().lyricsLoading());

    apply(playing("Second", "Band", false)); // same track: no second lookup
    EXPECT_EQ(rig.lyrics.requests.size(), 2u);
}

TEST_F(MediaStateTest, ALookupThatNeverAnswersEndsAtItsDeadline)
{
    apply(playing("Song", "Band"));
    EXPECT_TRUE(state().lyricsLoading());
    rig.clock.advance(MediaState::lyricsDeadline);
    EXPECT_FALSE(state().lyricsLoading());
    EXPECT_TRUE(state().lyrics().isEmpty());
}

TEST_F(MediaStateTest, WithSyncedLyricsOffANewTrackEmptiesLyricsWithoutALookup)
{
    rig.settings([](TarvioSettings& s) { s.syncedLyrics = false; });
    apply(playing("Song", "Band"));
    EXPECT_TRUE(rig.lyrics.requests.empty());
    EXPECT_FALSE(state().lyricsLoading());

    rig.settings([](TarvioSettings& s) { s.syncedLyrics = true; });
    EXPECT_EQ(rig.lyrics.requests.size(), 1u); // the same track is looked up again
}

TEST_F(MediaStateTest, SeekingIsClampedAndMovesTheExtrapolation)
{
    state().seekMusic(10); // no source
    EXPECT_TRUE(rig.media.seeks.empty());
    MediaSnapshot s = playing("Song", "Band");
    apply(s);
    state().seekMusic(10); // duration 0
    EXPECT_TRUE(rig.media.seeks.empty());

    s.durationMicros = 200e6;
    apply(s);
    state().seekMusic(500);
    state().seekMusic(-3);
    state().seekMusic(42);
    EXPECT_EQ(rig.media.seeks, (std::vector<double>{200, 0, 42}));
    EXPECT_EQ(state().musicPosition(), 42);
    EXPECT_NEAR(state().currentMusicPosition(rig.clock.now().addSecs(2)), 44, 1e-6);
}

TEST_F(MediaStateTest, TransportCommandsNeedASourceAndAKnownName)
{
    state().musicCommand("playpause");
    apply(playing("Song", "Band"));
    state().musicCommand("playpause");
    state().musicCommand("next track");
    state().musicCommand("previous track");
    state().musicCommand("shuffle");
    EXPECT_EQ(rig.media.commands,
              (std::vector<QStringList>{{"send", "2"}, {"send", "4"}, {"send", "5"}}));
}

TEST_F(MediaStateTest, MediaSourceOpensOnlyAnInstalledEntry)
{
    apply(snap("com.unknown.app", {}, "Song", "Band"));
    state().openMediaSource();
    EXPECT_EQ(state().mediaAppIcon(), "");
    apply(playing("Song", "Band"));
    state().openMediaSource();
    EXPECT_EQ(rig.applications.launched, std::vector<QString>{"org.example.Player"});
    EXPECT_EQ(state().mediaAppIcon(), "org.example.Player");
}

TEST_F(MediaStateTest, ServiceFailureIsShownUntilTheNextReport)
{
    EXPECT_EQ(rig.media.starts, 1); // the module's start-up starts media
    rig.media.onFailure();
    EXPECT_TRUE(state().mediaUnavailable());
    rig.media.onSnapshot(playing("Song", "Band"));
    EXPECT_FALSE(state().mediaUnavailable());

    rig.settings([](TarvioSettings& s) { s.mediaDetection = false; });
    EXPECT_EQ(rig.media.stops, 1);
    EXPECT_FALSE(state().musicSource());
    state().startMedia();
    EXPECT_EQ(rig.media.starts, 1);
    rig.module.start(); // once only
    EXPECT_EQ(rig.media.starts, 1);
}

TEST_F(MediaStateTest, TheMusicActivitysInputsFollowTheState)
{
    const LiveActivityInputs& in = rig.island.inputs;
    EXPECT_FALSE(in.musicHasSource);
    MediaSnapshot s = playing("Song", "Band");
    s.parentApplicationBundleIdentifier = QStringLiteral("org.example.Browser");
    apply(s);
    EXPECT_TRUE(in.musicHasSource);
    EXPECT_EQ(in.mediaBundleID, "org.example.Browser");
    EXPECT_TRUE(in.musicIsPlaying);

    rig.settings([](TarvioSettings& t) { t.hidePausedMedia = true; });
    apply(playing("Song", "Band", false));
    EXPECT_FALSE(in.musicIsPlaying);
    EXPECT_FALSE(in.pausedMediaExpired);
    rig.clock.advance(MediaState::pausedMediaExpiry);
    EXPECT_TRUE(in.pausedMediaExpired) << "the expiry reaches the island without a report";
    // turning hiding off wakes the music without a report as well
    rig.settings([](TarvioSettings& t) { t.hidePausedMedia = false; });
    EXPECT_FALSE(in.pausedMediaExpired);

    rig.settings([](TarvioSettings& t) { t.mediaDetection = false; });
    EXPECT_FALSE(in.musicHasSource);
    EXPECT_FALSE(in.mediaBundleID);
}

TEST_F(MediaStateTest, PositionIsPublishedInSteadyStepsOnTheClock)
{
    MediaSnapshot s;
    s.bundleIdentifier = "player";
    s.playing = true;
    s.elapsedTimeMicros = 10'000'000;
    s.timestampEpochMicros = storedform::secondsSince1970(rig.clock.now()) * 1'000'000;
    s.playbackRate = 0.05; // 0.025 s of track per tick: below the step
    apply(s);
    rig.clock.advance(MediaModule::tickPeriod);
    EXPECT_DOUBLE_EQ(state().musicPosition(), 10);
    rig.clock.advance(MediaModule::tickPeriod);
    EXPECT_NEAR(state().musicPosition(), 10.05, 1e-9);
}

TEST_F(MediaStateTest, ArrivingLyricsMoveTheLayoutOnlyOnTheOpenMusicTab)
{
    const struct {
        const char* name;
        bool expanded;
        IslandTab tab;
        int layouts;
    } cases[] = {
        {"open on music", true, IslandTab::music, 1},
        {"open on home", true, IslandTab::home, 0},
        {"closed on music", false, IslandTab::music, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MediaRig r;
        r.module.apply(playing("Song", "Band"));
        r.island.expanded = c.expanded;
        r.island.tab = c.tab;
        r.island.layouts = 0;
        ASSERT_EQ(r.lyrics.requests.size(), 1u);
        r.lyrics.requests[0].done({{{1.0, "line"}}, std::nullopt});
        EXPECT_EQ(r.island.layouts, c.layouts);
    }
}

} // namespace

TEST_F(MediaStateTest, ALateArtworkAnswerForEarlierArtworkIsVoid)
{
    rig.artwork.hold = true;
    MediaSnapshot s = playing("Song", "Band");
    s.artworkData = storedform::base64("IMG-old");
    apply(s);
    s.artworkData = storedform::base64("IMG-new");
    apply(s);
    ASSERT_EQ(rig.artwork.held.size(), 2u);
    rig.artwork.held[1]();
    EXPECT_EQ(state().musicArtwork(), QByteArray("IMG-new"));
    EXPECT_FALSE(state().musicImage().isNull());
    rig.artwork.held[0]();
    EXPECT_EQ(state().musicArtwork(), QByteArray("IMG-new"));
}
