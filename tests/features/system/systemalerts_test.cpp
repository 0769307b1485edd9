#include "features/system/systemalerts.h"
#include "tests/island/state/modelrig.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class SystemAlertsTest : public testing::Test {
protected:
    AppModel& start(int desktops = 3)
    {
        rig.desktops.setState(DesktopState{desktops, 0});
        AppModel& m = rig.start();
        rig.allSoundsOn();
        return m;
    }
    // The user lands on desktop `n` (1-based) and the shell reports it.
    void switchTo(int n)
    {
        rig.desktops.switchTo(n - 1);
        rig.system->systemAlerts().showSpaceChangeAlert(false);
    }
    IslandBanner persistentBanner()
    {
        IslandBanner b;
        b.title = QStringLiteral("Stays");
        b.persistent = true;
        return b;
    }
    test::ModelRig rig;
};

TEST_F(SystemAlertsTest, SpaceSwitch_ShowsTheTitleWithSoundAfterTheDelay)
{
    AppModel& m = start();
    m.updateSettings([](TarvioSettings& s) { s.extra.spaceNames[QStringLiteral("desktop-3")] = QStringLiteral("Mail"); });
    switchTo(2);
    rig.clock.advance(0.3);
    EXPECT_FALSE(m.hasBanner());
    rig.clock.advance(0.1);
    ASSERT_TRUE(m.hasBanner());
    EXPECT_EQ(m.banner()->title, "Desktop 2");
    EXPECT_TRUE(m.banner()->isSpaceChange && m.banner()->verbatimTitle && m.banner()->isNeutral);
    EXPECT_EQ(m.banner()->symbol, "square.split.2x1");
    EXPECT_EQ(rig.soundCount(), 1);

    m.dismissBanner();
    rig.clock.advance(2);
    switchTo(3);
    rig.clock.advance(0.4);
    EXPECT_EQ(rig.bannerTitle(), "Mail");
}

TEST_F(SystemAlertsTest, QuickSwitches_ShowOnlyTheSecondSpace)
{
    AppModel& m = start();
    switchTo(2);
    rig.clock.advance(0.3);
    switchTo(3);
    rig.clock.advance(0.4);
    EXPECT_EQ(rig.bannerTitle(), "Desktop 3");
    EXPECT_EQ(m.pendingBannerCount(), 0);
    EXPECT_EQ(rig.soundCount(), 1);
}

TEST_F(SystemAlertsTest, SecondBannerWithinHalfASecond_IsDropped_ButRemembered)
{
    start();
    switchTo(2);
    rig.clock.advance(0.36); // first banner at 0.35
    switchTo(3);
    rig.clock.advance(0.1); // second read at 0.81: 0.46 s later
    rig.clock.advance(0.3);
    EXPECT_EQ(rig.bannerTitle(), "Desktop 2");
    EXPECT_EQ(rig.system->systemAlerts().lastSpaceIdentity(), "Main:3");
}

TEST_F(SystemAlertsTest, QuietConditions_ShowNothing)
{
    struct Case {
        const char* name;
        std::function<void(test::ModelRig&)> setUp;
        int target; // 0-based desktop switched to
    };
    const Case cases[] = {
        {"single_space", [](test::ModelRig& r) { r.desktops.setState(DesktopState{1, 0}); }, 0},
        {"switched_off", [](test::ModelRig& r) { r.model->updateSettings([](TarvioSettings& s) { s.spaceChangeAlerts = false; }); }, 1},
        {"panel_open", [](test::ModelRig& r) { r.model->toggleExpanded(std::optional<IslandTab>(IslandTab::home)); }, 1},
        {"guide_open", [](test::ModelRig& r) { r.model->setOnboardingOpen(true); }, 1},
        {"banner_waiting",
         [](test::ModelRig& r) {
             IslandBanner a, b;
             a.title = "A";
             b.title = "B";
             r.model->showBanner(a);
             r.model->toggleExpanded(std::optional<IslandTab>(IslandTab::home));
             r.model->showBanner(b);
             r.model->toggleExpanded(std::nullopt); // closed again, B waits behind A
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig local;
        local.desktops.setState(DesktopState{3, 0});
        local.start();
        c.setUp(local);
        local.desktops.switchTo(c.target);
        local.system->systemAlerts().showSpaceChangeAlert(false);
        local.clock.advance(0.4);
        EXPECT_FALSE(local.bannerTitle().startsWith("Desktop"));
        EXPECT_EQ(local.system->systemAlerts().lastSpaceIdentity(), QStringLiteral("Main:%1").arg(c.target + 1));
    }
}

TEST_F(SystemAlertsTest, PersistentBanner_HoldsSpaceAndCapsLockBack)
{
    AppModel& m = start();
    m.showBanner(persistentBanner());
    switchTo(2);
    rig.clock.advance(0.4);
    rig.system->systemAlerts().showCapsLockHUD(true);
    EXPECT_EQ(rig.bannerTitle(), "Stays");
    EXPECT_EQ(m.pendingBannerCount(), 0);
}

TEST_F(SystemAlertsTest, FollowUp_DismissesTheSpaceBannerWhenOneSpaceIsLeft)
{
    AppModel& m = start(2);
    switchTo(2);
    rig.clock.advance(0.36);
    ASSERT_TRUE(m.hasBanner());
    rig.desktops.setState(DesktopState{1, 0});
    rig.clock.advance(0.2);
    EXPECT_FALSE(m.hasBanner());
    EXPECT_FALSE(rig.system->systemAlerts().spaceAlertPending());
}

TEST_F(SystemAlertsTest, FollowUp_LeavesOtherBannersAlone)
{
    AppModel& m = start(2);
    switchTo(2);
    rig.clock.advance(0.36);
    IslandBanner other;
    other.title = QStringLiteral("Other");
    m.showBanner(other);
    rig.desktops.setState(DesktopState{1, 0});
    rig.clock.advance(0.2);
    EXPECT_EQ(rig.bannerTitle(), "Other");
}

TEST_F(SystemAlertsTest, Preview_ShowsTheCurrentSpaceSilently_OnlyWhenSwitchedOn)
{
    AppModel& m = start();
    switchTo(2);
    rig.clock.advance(1.0);
    m.dismissBanner();
    const int sounds = rig.soundCount();
    rig.system->systemAlerts().showSpaceChangeAlert(true);
    EXPECT_EQ(rig.bannerTitle(), "Desktop 2");
    EXPECT_EQ(rig.soundCount(), sounds);

    m.dismissBanner();
    rig.clock.advance(1.0);
    m.updateSettings([](TarvioSettings& s) { s.spaceChangeAlerts = false; });
    rig.system->systemAlerts().showSpaceChangeAlert(true);
    EXPECT_FALSE(m.hasBanner());
}

TEST_F(SystemAlertsTest, CapsLock_OnAndOff_NotWhilePanelOpen)
{
    AppModel& m = start();
    rig.system->systemAlerts().showCapsLockHUD(true);
    ASSERT_TRUE(m.hasBanner());
    EXPECT_EQ(m.banner()->title, "Caps Lock On");
    EXPECT_EQ(m.banner()->capsLockState, true);
    EXPECT_EQ(m.banner()->symbol, "capslock.fill");
    rig.system->systemAlerts().showCapsLockHUD(false);
    EXPECT_EQ(m.banner()->title, "Caps Lock Off");
    EXPECT_EQ(m.banner()->capsLockState, false);

    m.dismissBanner();
    m.toggleExpanded(std::optional<IslandTab>(IslandTab::home));
    rig.system->systemAlerts().showCapsLockHUD(true);
    EXPECT_EQ(m.pendingBannerCount(), 0);
    EXPECT_FALSE(m.hasBanner());
}

TEST_F(SystemAlertsTest, CameraStarting_ShowsItsNameOrTheWordCamera)
{
    AppModel& m = start();
    rig.camera.setInUse({CameraDevice{QStringLiteral("/dev/video0"), QStringLiteral("Integrated Webcam")}});
    rig.clock.advance(0.1);
    ASSERT_TRUE(m.hasBanner());
    EXPECT_EQ(m.banner()->title, "Camera in use");
    EXPECT_EQ(m.banner()->detail, "Integrated Webcam");
    EXPECT_TRUE(m.banner()->isCameraBanner() && m.banner()->isWarning);
    EXPECT_EQ(rig.soundCount(), 1);

    rig.camera.setInUse({});
    rig.clock.advance(0.1);
    m.dismissBanner();
    rig.camera.setInUse({CameraDevice{QStringLiteral("/dev/video1"), QString()}});
    rig.clock.advance(0.1);
    EXPECT_EQ(m.banner()->detail, "Camera");
}

} // namespace

namespace {

TEST(SpaceTitle, UserNameFirst_ThenTheKindsGenericTitle)
{
    struct Case {
        const char* name;
        ManagedSpace::Kind kind;
        std::optional<int> desktopNumber;
        const char* userName;
        QString title;
    };
    const Case cases[] = {
        {"named", ManagedSpace::Kind::desktop, 2, "Mail", "Mail"},
        {"empty_name_is_no_name", ManagedSpace::Kind::desktop, 2, "", "Desktop 2"},
        {"full_screen", ManagedSpace::Kind::fullscreen, std::nullopt, nullptr, "Full-screen app"},
        {"system", ManagedSpace::Kind::system, std::nullopt, nullptr, "Space 4"},
        {"desktop_without_number", ManagedSpace::Kind::desktop, std::nullopt, nullptr, "Space 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagedSpace space;
        space.kind = c.kind;
        space.position = 4;
        space.desktopNumber = c.desktopNumber;
        space.identity = QStringLiteral("id");
        TarvioSettings settings;
        if (c.userName)
            settings.extra.spaceNames[QStringLiteral("id")] = QString::fromLatin1(c.userName);
        EXPECT_EQ(spaceTitle(space, settings, [](const QString& t) { return t; }), c.title);
    }
}

TEST_F(SystemAlertsTest, NoWindowManager_ShowsNothingAndRemembersNothing)
{
    AppModel& m = start();
    rig.desktops.setState(std::nullopt);
    rig.system->systemAlerts().showSpaceChangeAlert(false);
    rig.clock.advance(0.4);
    EXPECT_FALSE(m.hasBanner());
    EXPECT_TRUE(rig.system->systemAlerts().lastSpaceIdentity().isEmpty());
}

} // namespace
