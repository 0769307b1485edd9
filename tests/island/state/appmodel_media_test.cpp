#include "tests/island/state/modelrig.h"
#include <nlohmann/json.hpp>

#include "features/apps/desktopapplications.h"
#include "platform/storedform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tarvio;
using tarvio::test::ModelRig;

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

class AppModelMedia : public testing::Test {
protected:
    AppModelMedia()
    {
        rig.applications.installed[QStringLiteral("org.example.Player")] =
            InstalledApplication{QStringLiteral("org.example.Player"), QStringLiteral("Player"),
                                 QStringLiteral("org.example.Player"), QStringLiteral("/usr/share/applications/org.example.Player.desktop")};
        AppModel& m = rig.start();
        m.onLayoutChange = [this] { ++layouts; };
    }
    AppModel& model() { return *rig.model; }

    ModelRig rig;
    int layouts = 0;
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

class AppModelMediaSource : public AppModelMedia, public testing::WithParamInterface<SourceCase> {};

TEST_P(AppModelMediaSource, Snapshot)
{
    const SourceCase& c = GetParam();
    model().applyMedia(c.snapshot);
    EXPECT_EQ(model().media().mediaBundleID(), c.bundle);
    EXPECT_EQ(model().media().musicSource(), c.source);
    EXPECT_EQ(model().media().musicTitle(), c.title);
    EXPECT_EQ(model().media().musicArtist(), c.artist);
}

INSTANTIATE_TEST_SUITE_P(
    All, AppModelMediaSource,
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

TEST_F(AppModelMedia, DurationIsSecondsAndNeverNegative)
{
    MediaSnapshot s = playing("Song", "Band");
    s.durationMicros = -5'000'000;
    model().applyMedia(s);
    EXPECT_EQ(model().media().musicDuration(), 0);
    s.durationMicros = 215'000'000;
    model().applyMedia(s);
    EXPECT_EQ(model().media().musicDuration(), 215);
}

TEST_F(AppModelMedia, ArtworkIsDecodedOnlyWhenItsTextChanges)
{
    MediaSnapshot s = playing("Song", "Band");
    s.artworkData = storedform::base64("IMG-1");
    model().applyMedia(s);
    model().applyMedia(s);
    EXPECT_EQ(rig.artwork.decodes, 1);
    EXPECT_EQ(model().media().musicArtwork(), QByteArray("IMG-1"));
    EXPECT_EQ(model().media().musicTint(), (TintColor{0.1, 0.2, 0.3, 1}));

    s.artworkData.reset();
    model().applyMedia(s);
    EXPECT_TRUE(model().media().musicArtwork().isEmpty());
    EXPECT_EQ(model().media().musicTint(), kDefaultMusicTint);

    s.artworkData = QStringLiteral("not base64!");
    model().applyMedia(s);
    s.artworkData = storedform::base64("GIF89a");
    model().applyMedia(s);
    EXPECT_TRUE(model().media().musicArtwork().isEmpty());
    EXPECT_EQ(model().media().musicTint(), kDefaultMusicTint);
}

TEST_F(AppModelMedia, PausedMediaExpiresAfterThirtySeconds)
{
    model().updateSettings([](TarvioSettings& s) { s.hidePausedMedia = true; });
    model().applyMedia(playing("Song", "Band"));
    layouts = 0;

    model().applyMedia(playing("Song", "Band", false));
    rig.clock.advance(20);
    model().applyMedia(playing("Song", "Band", false)); // a repeated pause keeps the running wait
    rig.clock.advance(9.9);
    EXPECT_FALSE(model().media().pausedMediaExpired());
    rig.clock.advance(0.1);
    EXPECT_TRUE(model().media().pausedMediaExpired());
    EXPECT_FALSE(model().mediaHoverOpen());
    EXPECT_EQ(layouts, 1); // the expiry; the pause leaves the activities as they were

    model().applyMedia(playing("Song", "Band"));
    EXPECT_FALSE(model().media().pausedMediaExpired());
}

TEST_F(AppModelMedia, ResumingBeforeTheExpiryCancelsIt)
{
    model().updateSettings([](TarvioSettings& s) { s.hidePausedMedia = true; });
    model().applyMedia(playing("Song", "Band", false));
    rig.clock.advance(10);
    model().applyMedia(playing("Song", "Band"));
    rig.clock.advance(60);
    EXPECT_FALSE(model().media().pausedMediaExpired());

    // and with hiding off nothing ever expires
    model().updateSettings([](TarvioSettings& s) { s.hidePausedMedia = false; });
    model().applyMedia(playing("Song", "Band", false));
    rig.clock.advance(60);
    EXPECT_FALSE(model().media().pausedMediaExpired());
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

TEST_F(AppModelMedia, CurrentPositionWithoutASnapshotIsThePublishedOne)
{
    EXPECT_EQ(model().media().currentMusicPosition(rig.clock.now()), 0);
    MediaSnapshot s = playing("Song", "Band");
    s.elapsedTimeMicros = 4e6;
    s.timestampEpochMicros = storedform::secondsSince1970(rig.clock.now()) * 1e6;
    model().applyMedia(s);
    EXPECT_NEAR(model().media().currentMusicPosition(rig.clock.now().addSecs(3)), 7, 1e-6);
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

nlohmann::json storedOffsets(ModelRig& rig)
{
    const auto v = rig.defaults().value(QString::fromLatin1(LyricsOffsets::key));
    return v && v->toDictionary() ? *v->toDictionary() : nlohmann::json();
}

TEST_F(AppModelMedia, LyricsOffsetIsStoredPerTrackAndRemovedAtZero)
{
    model().applyMedia(playing("Song", "Band"));
    const std::string key = QStringLiteral("Song\u001FBand").toStdString();
    model().media().adjustLyricsOffset(0.25);
    model().media().adjustLyricsOffset(0.25);
    EXPECT_EQ(model().media().lyricsOffsetSeconds(), 0.5);
    EXPECT_EQ(storedOffsets(rig)[key], 0.5);

    model().applyMedia(playing("Other", "Band"));
    EXPECT_EQ(model().media().lyricsOffsetSeconds(), 0);
    model().applyMedia(playing("Song", "Band"));
    EXPECT_EQ(model().media().lyricsOffsetSeconds(), 0.5);

    model().media().adjustLyricsOffset(-0.25);
    model().media().adjustLyricsOffset(-0.25);
    EXPECT_FALSE(storedOffsets(rig).contains(key));
}

TEST_F(AppModelMedia, LyricsOffsetWithoutATrackIsKeptInMemoryOnly)
{
    model().applyMedia(MediaSnapshot{});
    model().media().adjustLyricsOffset(0.25);
    EXPECT_EQ(model().media().lyricsOffsetSeconds(), 0.25);
    EXPECT_FALSE(rig.defaults().contains(QString::fromLatin1(LyricsOffsets::key)));
}

TEST_F(AppModelMedia, StoredOffsetIsReadWhenTheTrackStarts)
{
    rig.defaults().setValue(QString::fromLatin1(LyricsOffsets::key),
                            DefaultsValue::dictionary({{QStringLiteral("Song\u001FBand").toStdString(), 1.5}}));
    model().applyMedia(playing("Song", "Band"));
    EXPECT_EQ(model().media().lyricsOffsetSeconds(), 1.5);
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

TEST_F(AppModelMedia, LateLyricsForAnEarlierTrackAreDropped)
{
    model().applyMedia(playing("First", "Band"));
    model().applyMedia(playing("Second", "Band"));
    ASSERT_EQ(rig.lyrics.requests.size(), 2u);
    EXPECT_TRUE(model().media().lyricsLoading());

    rig.lyrics.requests[0].done({{{1.0, "old line"}}, QStringLiteral("old")});
    EXPECT_TRUE(model().media().lyrics().isEmpty());
    EXPECT_TRUE(model().media().lyricsLoading());

    rig.lyrics.requests[1].done({{{2.0, "new line"}}, QStringLiteral("new")});
    ASSERT_EQ(model().media().lyrics().size(), 1);
    EXPECT_EQ(model().media().lyrics()[0].text, "new line");
    EXPECT_EQ(model().media().plainLyrics(), "new");
    EXPECT_FALSE(model().media().lyricsLoading());

    model().applyMedia(playing("Second", "Band", false)); // same track: no second lookup
    EXPECT_EQ(rig.lyrics.requests.size(), 2u);
}

TEST_F(AppModelMedia, ALookupThatNeverAnswersEndsAtItsDeadline)
{
    model().applyMedia(playing("Song", "Band"));
    EXPECT_TRUE(model().media().lyricsLoading());
    rig.clock.advance(MediaState::lyricsDeadline);
    EXPECT_FALSE(model().media().lyricsLoading());
    EXPECT_TRUE(model().media().lyrics().isEmpty());
}

TEST_F(AppModelMedia, WithSyncedLyricsOffANewTrackEmptiesLyricsWithoutALookup)
{
    model().updateSettings([](TarvioSettings& s) { s.syncedLyrics = false; });
    model().applyMedia(playing("Song", "Band"));
    EXPECT_TRUE(rig.lyrics.requests.empty());
    EXPECT_FALSE(model().media().lyricsLoading());

    model().updateSettings([](TarvioSettings& s) { s.syncedLyrics = true; });
    EXPECT_EQ(rig.lyrics.requests.size(), 1u); // the same track is looked up again
}

TEST_F(AppModelMedia, SeekingIsClampedAndMovesTheExtrapolation)
{
    model().media().seekMusic(10); // no source
    EXPECT_TRUE(rig.media.seeks.empty());
    MediaSnapshot s = playing("Song", "Band");
    model().applyMedia(s);
    model().media().seekMusic(10); // duration 0
    EXPECT_TRUE(rig.media.seeks.empty());

    s.durationMicros = 200e6;
    model().applyMedia(s);
    model().media().seekMusic(500);
    model().media().seekMusic(-3);
    model().media().seekMusic(42);
    EXPECT_EQ(rig.media.seeks, (std::vector<double>{200, 0, 42}));
    EXPECT_EQ(model().media().musicPosition(), 42);
    EXPECT_NEAR(model().media().currentMusicPosition(rig.clock.now().addSecs(2)), 44, 1e-6);
}

TEST_F(AppModelMedia, TransportCommandsNeedASourceAndAKnownName)
{
    model().media().musicCommand("playpause");
    model().applyMedia(playing("Song", "Band"));
    model().media().musicCommand("playpause");
    model().media().musicCommand("next track");
    model().media().musicCommand("previous track");
    model().media().musicCommand("shuffle");
    EXPECT_EQ(rig.media.commands,
              (std::vector<QStringList>{{"send", "2"}, {"send", "4"}, {"send", "5"}}));
}

TEST_F(AppModelMedia, MediaSourceOpensOnlyAnInstalledEntry)
{
    model().applyMedia(snap("com.unknown.app", {}, "Song", "Band"));
    model().media().openMediaSource();
    EXPECT_EQ(model().media().mediaAppIcon(), "");
    model().applyMedia(playing("Song", "Band"));
    model().media().openMediaSource();
    EXPECT_EQ(rig.applications.launched, std::vector<QString>{"org.example.Player"});
    EXPECT_EQ(model().media().mediaAppIcon(), "org.example.Player");
}

TEST_F(AppModelMedia, ServiceFailureIsShownUntilTheNextReport)
{
    EXPECT_EQ(rig.media.starts, 0); // the shell starts media at launch
    model().media().startMedia();
    EXPECT_EQ(rig.media.starts, 1);
    rig.media.onFailure();
    EXPECT_TRUE(model().media().mediaUnavailable());
    rig.media.onSnapshot(playing("Song", "Band"));
    EXPECT_FALSE(model().media().mediaUnavailable());

    model().updateSettings([](TarvioSettings& s) { s.mediaDetection = false; });
    EXPECT_EQ(rig.media.stops, 1);
    EXPECT_FALSE(model().media().musicSource());
    model().media().startMedia();
    EXPECT_EQ(rig.media.starts, 1);
}

TEST(DesktopApplicationsTest, FindsOnlyExactInstalledEntries)
{
    test::TempFolder temp;
    temp.write(QStringLiteral("user/applications/org.example.Player.desktop"),
               "[Desktop Entry]\nType=Application\nName=Player\nName[de]=Spieler\nIcon=player-icon\nExec=player %U\n"
               "[Desktop Action new]\nName=New window\n");
    temp.write(QStringLiteral("system/applications/org.example.Player.desktop"),
               "[Desktop Entry]\nType=Application\nName=Shadowed\n");
    temp.write(QStringLiteral("system/applications/link.desktop"), "[Desktop Entry]\nType=Link\nName=Web\n");
    temp.write(QStringLiteral("system/secret.desktop"), "[Desktop Entry]\nType=Application\nName=Outside\n");
    FakeClock clock;
    DesktopApplications apps({temp.file(QStringLiteral("user")), temp.file(QStringLiteral("system"))}, clock);

    const auto player = apps.find(QStringLiteral("org.example.Player"));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->name, "Player");
    EXPECT_EQ(player->iconName, "player-icon");
    EXPECT_FALSE(apps.find(QStringLiteral("link")));
    for (const char* bad : {"../secret", "applications/../../secret", "/usr/share/applications/x", "", ".hidden",
                            "org.example.Player.desktop/.."})
        EXPECT_FALSE(apps.find(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(apps.launch(InstalledApplication{QStringLiteral("../secret"), {}, {}, temp.file("system/secret.desktop")}));
}

} // namespace
