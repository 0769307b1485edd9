// Onboarding: the feature tour, the update banner and the permission guide.
#include "island/state/onboarding.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/memorydefaults.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class OnboardingTest : public ::testing::Test {
protected:
    OnboardingTest() { island.tab = IslandTab::notes; }
    FakeIslandContext island;
    Onboarding guide{defaults, island, Onboarding::Host{
                                   .applicationVersion = [this] { return version; },
                                   .onboardingOpen = [this] { return permissionOpen; },
                                   .setOnboardingOpen = [this](bool o) { permissionOpen = o; },
                                   .setTransientInteraction = [this](bool o) { transient = o; },
                                   .setCommandPaletteOpen = [this](bool o) { palette = o; },
                                   .setExpanded = [this](bool o) { expanded = o; },
                                   .hideLevelDisplays = {},
                                   .clearBanner = {},
                                   .openSettings = {},
                                   .changed = {},
                               }};
    MemoryDefaults defaults;
    TarvioSettings& settings = island.record;
    std::optional<QString> version = QStringLiteral("2.0");
    bool permissionOpen = false, transient = false, palette = false;
    bool& expanded = island.expanded;
    IslandTab& tab = island.tab;
    QList<IslandBanner>& banners = island.banners;
};

TEST_F(OnboardingTest, FirstLaunchTourThenUpdateBannerOnce)
{
    guide.showWhatsNewIfNeeded();
    EXPECT_TRUE(guide.whatsNewOpen());
    EXPECT_EQ(tab, IslandTab::home);
    EXPECT_TRUE(expanded);
    guide.dismissWhatsNew();
    EXPECT_EQ(defaults.stringValue("tarvio.lastSeenVersion"), "2.0");

    guide.showWhatsNewIfNeeded();
    EXPECT_TRUE(banners.isEmpty());
    version = "2.1";
    guide.showWhatsNewIfNeeded();
    guide.showWhatsNewIfNeeded();
    ASSERT_EQ(banners.size(), 1);
    EXPECT_EQ(banners[0].title, "Tarvio updated");
    EXPECT_TRUE(banners[0].persistent && banners[0].isUpdate);
}

TEST_F(OnboardingTest, TourFollowsTabsAndClampsPages)
{
    guide.replayFeatureTour();
    guide.setFeatureTourPage(9, IslandTab::quickSettings, false);
    EXPECT_EQ(guide.whatsNewPage(), 6);
    guide.setFeatureTourPage(-1, IslandTab::home, false);
    EXPECT_EQ(guide.whatsNewPage(), 0);
    guide.setFeatureTourPage(5, IslandTab::home, true);
    guide.followFeatureTourTabSelection(IslandTab::notes);
    EXPECT_EQ(tab, IslandTab::home);
    EXPECT_TRUE(palette);
    guide.followFeatureTourTabSelection(IslandTab::shelf);
    EXPECT_EQ(guide.whatsNewPage(), 4);
    EXPECT_FALSE(palette);
}

TEST_F(OnboardingTest, PermissionGuideBlocksTheTourAndDeferringStoresOnlyTheVersion)
{
    guide.beginPermissionGuide();
    guide.replayFeatureTour();
    guide.showReleaseNotes();
    EXPECT_FALSE(guide.whatsNewOpen());
    EXPECT_FALSE(guide.releaseNotesOpen());
    guide.deferPermissionGuide();
    EXPECT_EQ(guide.answeredPermissionGuideVersion(), 3);
    EXPECT_FALSE(defaults.boolValue("tarvio.permissionGuideSeen"));
    EXPECT_TRUE(guide.whatsNewOpen()); // first launch: the tour follows
}

TEST_F(OnboardingTest, SkippingTheTourStoresItsCompletion)
{
    guide.replayFeatureTour();
    guide.setFeatureTourPage(2, IslandTab::focus, false);
    guide.dismissWhatsNew();
    EXPECT_FALSE(guide.whatsNewOpen());
    EXPECT_EQ(defaults.boolValue("tarvio.featureTourCompleted"), true);
    EXPECT_EQ(guide.whatsNewPage(), 0);
    EXPECT_EQ(tab, IslandTab::home);
}

} // namespace
