#include "features/system/audio/hudstate.h"
#include "features/system/screenlockmonitor.h"
#include "features/system/screenlockstate.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakescreenlock.h"
#include "tests/island/state/modelrig.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class ScreenLockStateTest : public testing::Test {
protected:
    AppModel& start()
    {
        AppModel& m = rig.start();
        rig.clock.advance(0.5); // the monitor's first report
        return m;
    }
    // The session locks or unlocks and the monitor samples it.
    void session(bool locked)
    {
        rig.lock.setLocked(locked);
        rig.clock.advance(0.01);
    }
    std::vector<QString> namedSounds() const
    {
        std::vector<QString> names;
        for (const auto& play : rig.sounds.plays())
            if (play.what != QLatin1String("Ping"))
                names.push_back(play.what);
        return names;
    }
    test::ModelRig rig;
};

TEST_F(ScreenLockStateTest, LockCountsOnlyOnAGoodReply)
{
    AppModel& m = start();
    rig.system->screenLockState().lockScreen();
    EXPECT_EQ(rig.lock.lockRequests(), 1);
    EXPECT_FALSE(m.hasBanner());

    session(false);
    rig.lock.setRefuseLock(true);
    rig.system->screenLockState().lockScreen();
    ASSERT_TRUE(m.hasBanner());
    EXPECT_EQ(m.banner()->title, "Lock screen");
    EXPECT_EQ(m.banner()->symbol, "lock.slash");
    EXPECT_TRUE(m.banner()->isWarning);
    EXPECT_EQ(m.banner()->preferredWidth, 480);
}

TEST_F(ScreenLockStateTest, Locking_ClosesEverythingAndTakesOnePhoto)
{
    AppModel& m = start();
    m.updateSettings([](TarvioSettings& s) { s.lockScreenPhotos = true; });
    IslandBanner a, b;
    a.title = "A";
    b.title = "B";
    m.showBanner(a);
    m.toggleExpanded(std::optional<IslandTab>(IslandTab::home));
    m.showBanner(b);
    m.openPalette();
    ASSERT_TRUE(m.isExpanded());
    ASSERT_GT(m.pendingBannerCount(), 0);

    session(true);
    EXPECT_TRUE(m.screenIsLocked());
    EXPECT_EQ(rig.photos, 1);
    EXPECT_EQ(rig.panel.dismissals, std::vector{false});
    EXPECT_FALSE(m.hasBanner());
    EXPECT_EQ(m.pendingBannerCount(), 0);
    EXPECT_FALSE(m.isExpanded());
    EXPECT_FALSE(m.commandPaletteOpen());
    EXPECT_FALSE(rig.system->hudState().volumeHUD());
    EXPECT_EQ(namedSounds(), std::vector<QString>{"Tink"});
}

TEST_F(ScreenLockStateTest, LevelDisplays_GoAwayOnLock)
{
    start();
    rig.system->hudState().handleSystemHUDKey(0);
    ASSERT_TRUE(rig.system->hudState().volumeHUD());
    session(true);
    EXPECT_FALSE(rig.system->hudState().volumeHUD());
    EXPECT_FALSE(rig.system->hudState().handleSystemHUDKey(0));
}

TEST_F(ScreenLockStateTest, Unlocking_PlaysPopThenWelcomesBack_OrOnlyRefreshesTheLayout)
{
    AppModel& m = start();
    session(true);
    session(false);
    ASSERT_TRUE(m.hasBanner());
    EXPECT_EQ(m.banner()->title, "Mac unlocked");
    EXPECT_EQ(m.banner()->detail, "Welcome back");
    EXPECT_EQ(namedSounds(), (std::vector<QString>{"Tink", "Pop"}));

    m.dismissBanner();
    m.updateSettings([](TarvioSettings& s) {
        s.lockScreenIslands = false;
        s.lockScreenSoundOnUnlock = false;
        s.lockScreenSoundOnLock = false;
    });
    int layouts = 0;
    m.onLayoutChange = [&layouts] { ++layouts; };
    session(true);
    layouts = 0;
    session(false);
    EXPECT_FALSE(m.hasBanner());
    EXPECT_GE(layouts, 1);
    EXPECT_EQ(namedSounds().size(), 2u);
}

TEST_F(ScreenLockStateTest, FirstReport_SetsTheStateWithoutReactions)
{
    rig.lock.setLocked(true);
    AppModel& m = start();
    EXPECT_TRUE(m.screenIsLocked());
    EXPECT_TRUE(namedSounds().empty());
    EXPECT_EQ(rig.photos, 0);
}

TEST_F(ScreenLockStateTest, PreviewSound_StopsThePreviousOne)
{
    start();
    rig.system->screenLockState().previewScreenLockSound(true);
    rig.system->screenLockState().previewScreenLockSound(false);
    ASSERT_EQ(rig.sounds.plays().size(), 2u);
    EXPECT_EQ(rig.sounds.stops(), std::vector{rig.sounds.plays()[0].id});
}

TEST(ScreenLockMonitorTest, SamplesOnlyWhileTheLockMayMissAChange)
{
    FakeClock clock;
    FakeScreenLock lock;
    ScreenLockMonitor monitor(&lock, clock);
    std::vector<bool> transitions;
    monitor.onTransition = [&](bool locked) { transitions.push_back(locked); };
    monitor.start();
    const int first = lock.readCount();
    clock.advance(2 * ScreenLockMonitor::samplePeriod);
    EXPECT_EQ(lock.readCount(), first + 2) << "a lock that cannot tell is sampled";

    lock.setKeepsCurrent(true);
    clock.advance(ScreenLockMonitor::samplePeriod); // this sample finds it kept
    const int kept = lock.readCount();
    clock.advance(10 * ScreenLockMonitor::samplePeriod);
    EXPECT_EQ(lock.readCount(), kept);
    lock.setLocked(true);
    EXPECT_EQ(transitions, std::vector<bool>{true}) << "changes still come";

    // Its service went: read at once, then sampled again.
    lock.setLocked(std::nullopt);
    lock.setKeepsCurrent(false);
    EXPECT_EQ(lock.readCount(), kept + 1);
    clock.advance(ScreenLockMonitor::samplePeriod);
    EXPECT_EQ(lock.readCount(), kept + 2);
}

} // namespace
