// The island's reaction to what is playing; the media state itself is
// tested with its area (tests/features/media/).
#include "tests/island/state/modelrig.h"

#include <gtest/gtest.h>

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
        AppModel& m = rig.start();
        m.onLayoutChange = [this] { ++layouts; };
    }
    AppModel& model() { return *rig.model; }

    ModelRig rig;
    int layouts = 0;
};

TEST_F(AppModelMedia, PausedMediaExpiresAfterThirtySeconds)
{
    model().updateSettings([](TarvioSettings& s) { s.hidePausedMedia = true; });
    rig.applyMedia(playing("Song", "Band"));
    layouts = 0;

    rig.applyMedia(playing("Song", "Band", false));
    rig.clock.advance(20);
    rig.applyMedia(playing("Song", "Band", false)); // a repeated pause keeps the running wait
    rig.clock.advance(9.9);
    EXPECT_FALSE(rig.mediaState().pausedMediaExpired());
    rig.clock.advance(0.1);
    EXPECT_TRUE(rig.mediaState().pausedMediaExpired());
    EXPECT_FALSE(model().mediaHoverOpen());
    EXPECT_EQ(layouts, 1); // the expiry; the pause leaves the activities as they were

    rig.applyMedia(playing("Song", "Band"));
    EXPECT_FALSE(rig.mediaState().pausedMediaExpired());
}

TEST_F(AppModelMedia, TheSourceGoingClosesThePreviewAndItsMixer)
{
    rig.applyMedia(playing("Song", "Band"));
    model().showMiniActivityControls(MiniActivity::music);
    model().setMediaPreviewMixerOpen(true);
    ASSERT_TRUE(model().mediaHoverOpen());
    layouts = 0;

    rig.applyMedia(playing("Other song", "Band")); // the same activities
    EXPECT_TRUE(model().mediaHoverOpen());
    EXPECT_EQ(layouts, 0);

    rig.applyMedia(MediaSnapshot{});
    EXPECT_FALSE(model().mediaHoverOpen());
    EXPECT_FALSE(model().mediaPreviewMixerOpen());
    EXPECT_FALSE(model().miniActivities().contains(MiniActivity::music));
    EXPECT_EQ(layouts, 1);
}

} // namespace
