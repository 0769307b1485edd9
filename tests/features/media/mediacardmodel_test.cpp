// The player card's view-model: its map and its controls over the media
// state, on a recording island.
#include "features/apps/fakeapplicationcatalog.h"
#include "features/media/fakemediaremoteservice.h"
#include "features/media/mediamodule.h"
#include "features/media/mediastate.h"
#include "features/media/qml/mediacardmodel.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class MediaCardModelTest : public testing::Test {
protected:
    MediaCardModelTest()
    {
        applications.installed[QStringLiteral("org.example.Player")] =
            InstalledApplication{QStringLiteral("org.example.Player"), QStringLiteral("Player"),
                                 QStringLiteral("org.example.Player"), {}};
    }
    void play(double durationSeconds, double elapsedSeconds, bool playing = true)
    {
        MediaSnapshot s;
        s.bundleIdentifier = QStringLiteral("org.example.Player");
        s.title = QStringLiteral("Song");
        s.artist = QStringLiteral("Band");
        s.playing = playing;
        s.durationMicros = durationSeconds * 1e6;
        s.elapsedTimeMicros = elapsedSeconds * 1e6;
        module.apply(s);
    }
    QVariantMap card() const { return module.card().card(); }
    QString symbolAt(const char* slot) const { return card()[slot].toMap()[QStringLiteral("symbol")].toString(); }

    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeMediaService media;
    FakeApplications applications;
    mutable MediaModule module{clock, defaults, island, {.media = &media, .applications = &applications}};
};

TEST_F(MediaCardModelTest, NothingPlayingOffersARetryOnlyAfterAFailure)
{
    EXPECT_FALSE(card()[QStringLiteral("hasSource")].toBool());
    EXPECT_EQ(card()[QStringLiteral("nothingPlaying")].toString(), "Nothing playing");
    EXPECT_FALSE(card()[QStringLiteral("unavailable")].toBool());
    module.card().retryMedia();
    EXPECT_EQ(media.starts, 1);
    media.onFailure();
    EXPECT_TRUE(card()[QStringLiteral("unavailable")].toBool());
    // the middle button starts the service while there is no source
    module.card().transport(1);
    EXPECT_EQ(media.starts, 2);
    EXPECT_TRUE(media.commands.empty());
}

TEST_F(MediaCardModelTest, PlayingTrackShowsItsTimesAndSeeks)
{
    play(245, 73);
    const QVariantMap c = card();
    EXPECT_TRUE(c[QStringLiteral("hasSource")].toBool());
    EXPECT_EQ(c[QStringLiteral("title")].toString(), "Song");
    EXPECT_TRUE(c[QStringLiteral("seekRow")].toBool());
    EXPECT_EQ(c[QStringLiteral("elapsedText")].toString(), "01:13");
    EXPECT_EQ(c[QStringLiteral("totalText")].toString(), "04:05");
    EXPECT_EQ(c[QStringLiteral("maximum")].toDouble(), 245);
    EXPECT_EQ(symbolAt("middle"), "pause.fill");

    module.card().seekReleased(100);
    module.card().artworkClicked();
    EXPECT_EQ(media.seeks, std::vector<double>{100});
    EXPECT_EQ(applications.launched, std::vector<QString>{"org.example.Player"});
}

TEST_F(MediaCardModelTest, LongTracksSkipWithTheSettingAndTheButtonsFollowIt)
{
    island.updateSettings([](TarvioSettings& s) { s.longMediaControls = true; });
    play(3600, 100);
    EXPECT_EQ(symbolAt("left"), "gobackward.15");
    module.card().transport(0);
    module.card().transport(2);
    EXPECT_EQ(media.seeks, (std::vector<double>{85, 100}));

    QSignalSpy changed(&module.card(), &MediaCardModel::changed);
    island.updateSettings([](TarvioSettings& s) { s.longMediaControls = false; });
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(symbolAt("left"), "backward.end.fill");
    module.card().transport(2);
    module.card().transport(1);
    module.card().transport(3); // no such slot
    EXPECT_EQ(media.commands, (std::vector<QStringList>{{"send", "4"}, {"send", "2"}}));
}

TEST_F(MediaCardModelTest, ArtworkShowsOnlyWithTheAmbientSetting)
{
    FakeArtwork artwork;
    MediaModule withArt{clock, defaults, island, {.artwork = &artwork}};
    MediaSnapshot s;
    s.title = QStringLiteral("Song");
    s.artworkData = QString::fromLatin1(QByteArray("IMG-1").toBase64());
    withArt.apply(s);
    island.updateSettings([](TarvioSettings& t) { t.ambientArtwork = true; });
    // The image the module decoded once, never a second decode of the bytes.
    EXPECT_EQ(withArt.card().card()[QStringLiteral("artwork")].toString(),
              QStringLiteral("image://tarvio-media/artwork/%1").arg(withArt.state().artworkGeneration()));
    EXPECT_EQ(artwork.decodes, 1);
    island.updateSettings([](TarvioSettings& t) { t.ambientArtwork = false; });
    EXPECT_EQ(withArt.card().card()[QStringLiteral("artwork")].toString(), "");
}

} // namespace
