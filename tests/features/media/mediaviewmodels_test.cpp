// The player's and the previews' view-models over the media state, on a
// recording island: the layout the player takes, its lyrics and timing
// row, the transport in both forms, and the previews' clicks and mixer.
#include "features/apps/fakeapplicationcatalog.h"
#include "features/media/fakemediaremoteservice.h"
#include "features/media/mediamodule.h"
#include "features/media/mediastate.h"
#include "features/media/qml/mediaplayermodel.h"
#include "features/media/qml/mediapreviewmodel.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class MediaViewModelsTest : public testing::Test {
protected:
    MediaViewModelsTest()
    {
        applications.installed[QStringLiteral("org.example.Player")] =
            InstalledApplication{QStringLiteral("org.example.Player"), QStringLiteral("Player"),
                                 QStringLiteral("org.example.Player"), {}};
    }
    void play(double durationSeconds, double elapsedSeconds)
    {
        MediaSnapshot s;
        s.bundleIdentifier = QStringLiteral("org.example.Player");
        s.title = QStringLiteral("Song");
        s.artist = QStringLiteral("Band");
        s.playing = false;
        s.durationMicros = durationSeconds * 1e6;
        s.elapsedTimeMicros = elapsedSeconds * 1e6;
        module.apply(s);
    }
    void lyrics(SyncedLyricsResult result)
    {
        ASSERT_FALSE(lyricsLookup.requests.empty());
        lyricsLookup.requests.back().done(std::move(result));
    }
    MediaPlayerModel& player() { return module.player(); }
    MediaPreviewModel& preview() { return module.preview(); }

    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeMediaService media;
    FakeLyrics lyricsLookup;
    FakeApplications applications;
    bool mixer = false;
    int activityClicks = 0;
    MediaModule module{clock, defaults, island,
                       {.media = &media, .lyrics = &lyricsLookup, .applications = &applications,
                        .preview = {.mixerOpen = [this] { return mixer; },
                                    .setMixerOpen = [this](bool open) { mixer = open; },
                                    .attached = [] { return true; },
                                    .activityClicked = [this] { ++activityClicks; }}}};
};

TEST_F(MediaViewModelsTest, PlayerLayoutFollowsTheSourceAndTheLyrics)
{
    island.record.syncedLyrics = true;
    EXPECT_EQ(player().layout(), QStringLiteral("empty"));
    play(200, 10);
    EXPECT_EQ(player().layout(), QStringLiteral("standard"));
    lyrics({{}, QString()});
    EXPECT_EQ(player().layout(), QStringLiteral("lyrics")) << "an empty plain text still counts";
    EXPECT_FALSE(player().syncedLyrics()) << "no timing row without synced lines";

    // Without a source the lyrics still held are ignored.
    module.apply(MediaSnapshot{});
    EXPECT_EQ(player().layout(), QStringLiteral("empty"));
}

TEST_F(MediaViewModelsTest, UnknownDurationDisablesSeekingButShowsThePosition)
{
    play(0, 12);
    EXPECT_FALSE(player().seekEnabled());
    EXPECT_DOUBLE_EQ(player().seekMaximum(), 1);
    EXPECT_EQ(player().elapsedText(), QStringLiteral("0:12"));
    EXPECT_EQ(player().remainingText(), QStringLiteral("-0:00"));
}

TEST_F(MediaViewModelsTest, LongTracksSkipFifteenSecondsEverywhere)
{
    island.record.longMediaControls = true;
    const struct {
        double duration;
        const char* left;
        const char* right;
    } cases[] = {{600, "gobackward.15", "goforward.15"}, {599.9, "backward.end.fill", "forward.end.fill"}};
    for (const auto& c : cases) {
        play(c.duration, 5);
        for (MediaViewModel* m : {static_cast<MediaViewModel*>(&player()), static_cast<MediaViewModel*>(&preview())}) {
            EXPECT_EQ(m->left()[QStringLiteral("symbol")].toString(), QLatin1String(c.left)) << c.duration;
            EXPECT_EQ(m->right()[QStringLiteral("symbol")].toString(), QLatin1String(c.right)) << c.duration;
        }
    }
    play(600, 5);
    EXPECT_EQ(player().left()[QStringLiteral("label")].toString(), QStringLiteral("Back 15 seconds"));
    player().transport(0);
    ASSERT_EQ(media.seeks.size(), 1u);
    EXPECT_DOUBLE_EQ(media.seeks.back(), 0) << "back 15 from 5 s clamps to the start";
    player().transport(1);
    ASSERT_EQ(media.commands.size(), 1u);
    EXPECT_EQ(media.commands.back(), (QStringList{"send", "2"}));

    island.record.longMediaControls = false;
    EXPECT_EQ(player().left()[QStringLiteral("symbol")].toString(), QStringLiteral("backward.end.fill"));
    player().transport(2);
    EXPECT_EQ(media.commands.back(), (QStringList{"send", "4"}));
}

TEST_F(MediaViewModelsTest, LyricsHighlightTapAndTimingFollowTheOffset)
{
    island.record.syncedLyrics = true;
    play(200, 20.1);
    lyrics({{{10, "A"}, {20, "B"}, {30, "C"}}, std::nullopt});
    ASSERT_TRUE(player().syncedLyrics());
    EXPECT_EQ(player().lyricLines(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(player().currentLyricIndex(), 1);
    EXPECT_EQ(player().lyricsOffsetText(), QStringLiteral("+0.00 s"));

    player().shiftLyrics(0.25);
    EXPECT_EQ(player().lyricsOffsetText(), QStringLiteral("+0.25 s"));
    EXPECT_EQ(player().currentLyricIndex(), 0) << "later lyrics light B only at 20.25 s";
    // A tap on a line seeks to where it lights.
    player().seekToLine(2);
    ASSERT_FALSE(media.seeks.empty());
    EXPECT_DOUBLE_EQ(media.seeks.back(), 30.25);
    EXPECT_EQ(player().currentLyricIndex(), 2);
    player().seekToLine(7);
    EXPECT_EQ(media.seeks.size(), 1u) << "a line that is not there seeks nowhere";

    for (int i = 0; i < 60; ++i)
        player().shiftLyrics(-0.25);
    EXPECT_EQ(player().lyricsOffsetText(), QStringLiteral("-10.00 s"));
}

TEST_F(MediaViewModelsTest, VolumePopoverHoldsThePanelOpenUntilItGoes)
{
    player().volumeShown(true);
    EXPECT_TRUE(island.transient);
    player().volumeShown(false);
    EXPECT_FALSE(island.transient);
    player().volumeShown(true);
}

TEST_F(MediaViewModelsTest, ArtworkFallsBackToTheIconThenThePlaceholder)
{
    EXPECT_EQ(preview().artworkContent(), QStringLiteral("placeholder"));
    play(200, 1);
    EXPECT_EQ(preview().artworkContent(), QStringLiteral("icon"));
    EXPECT_TRUE(preview().appIconUrl().startsWith(QStringLiteral("image://tarvio-media/icon/")));
    EXPECT_FALSE(preview().ambient());
}

TEST_F(MediaViewModelsTest, PreviewClicksOpenTheirTabsAndTheMixerRelaysTheIsland)
{
    play(200, 1);
    preview().openHomeTab();
    EXPECT_TRUE(island.expanded);
    EXPECT_EQ(island.tab, IslandTab::home);
    preview().openMusicTab();
    EXPECT_EQ(island.tab, IslandTab::music);

    const int layouts = island.layouts;
    preview().toggleMixer();
    EXPECT_TRUE(mixer);
    EXPECT_TRUE(preview().mixerOpen());
    EXPECT_EQ(island.layouts, layouts + 1) << "the island takes the mixer's height";
    preview().toggleMixer();
    EXPECT_FALSE(mixer);

    preview().activityClicked();
    EXPECT_EQ(activityClicks, 1);
    island.tab = IslandTab::home;
    preview().artworkClicked(false);
    EXPECT_EQ(island.tab, IslandTab::music) << "the pill's artwork opens the music tab";
    EXPECT_EQ(preview().artworkLabel(false), QStringLiteral("Now playing"));
    EXPECT_EQ(preview().artworkLabel(true), QStringLiteral("Open media app"));
    EXPECT_DOUBLE_EQ(preview().stripHeight(32), 32);
    EXPECT_DOUBLE_EQ(preview().morph(32 + 169, 32)[QStringLiteral("artworkSide")].toDouble(), 45);
}

} // namespace
