// The tour's card over the model: what the step shows and what its buttons
// do to the tour, the tab, the palette and the stored keys.
#include "island/tour/featuretourview.h"
#include "island/state/onboarding.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class FeatureTourViewTest : public testing::Test {
protected:
    bool completed() const
    {
        return model.defaults().boolValue(QString::fromLatin1(Onboarding::featureTourCompletedKey)).value_or(false);
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths(), AppModel::Services{}};
    FeatureTourView view{model};
};

TEST_F(FeatureTourViewTest, NextWalksTheStepsAndDoneCompletes)
{
    model.replayFeatureTour();
    ASSERT_TRUE(view.open());
    EXPECT_EQ(view.counter(), QStringLiteral("1 / 7"));
    EXPECT_EQ(view.leadingButton(), QStringLiteral("Skip"));
    EXPECT_TRUE(view.secondSkip().isEmpty());
    EXPECT_EQ(view.target(), QStringLiteral("tour-navigation"));

    const struct {
        IslandTab tab;
        bool palette;
    } shown[] = {{IslandTab::music, false}, {IslandTab::focus, false}, {IslandTab::home, false},
                 {IslandTab::shelf, false}, {IslandTab::home, true},   {IslandTab::quickSettings, false}};
    for (int page = 1; page <= 6; ++page) {
        view.next();
        SCOPED_TRACE(page);
        EXPECT_EQ(view.page(), page);
        EXPECT_EQ(model.activeTab(), shown[page - 1].tab);
        EXPECT_EQ(model.commandPaletteOpen(), shown[page - 1].palette);
        EXPECT_TRUE(model.isExpanded());
    }
    EXPECT_EQ(view.counter(), QStringLiteral("7 / 7"));
    EXPECT_EQ(view.leadingButton(), QStringLiteral("Back"));
    EXPECT_TRUE(view.secondSkip().isEmpty()) << "the settings step has no second Skip";
    EXPECT_EQ(view.trailingButton(), QStringLiteral("Done"));
    EXPECT_TRUE(view.offersSettings());
    EXPECT_FALSE(completed());

    view.next();
    EXPECT_FALSE(view.open());
    EXPECT_TRUE(completed());
    EXPECT_EQ(model.activeTab(), IslandTab::home);
    EXPECT_TRUE(model.isExpanded()) << "the panel stays open on home";
}

TEST_F(FeatureTourViewTest, BackFromThePaletteStepClosesItOnTheShelf)
{
    model.replayFeatureTour();
    model.onboarding().setFeatureTourPage(5, IslandTab::home, true);
    EXPECT_EQ(view.secondSkip(), QStringLiteral("Skip"));
    view.leading();
    EXPECT_EQ(view.page(), 4);
    EXPECT_EQ(model.activeTab(), IslandTab::shelf);
    EXPECT_FALSE(model.commandPaletteOpen());

    // Skip from the middle ends the tour just as Done does.
    view.skip();
    EXPECT_FALSE(view.open());
    EXPECT_TRUE(completed());
}

TEST_F(FeatureTourViewTest, OpenSettingsEndsTheTourOnTheFeaturesPage)
{
    int opened = 0;
    model.onOpenSettings = [&] { ++opened; };
    model.setSettingsPage(QStringLiteral("General"));
    model.replayFeatureTour();
    model.onboarding().setFeatureTourPage(6, IslandTab::quickSettings, false);
    view.openSettings();
    EXPECT_FALSE(view.open());
    EXPECT_TRUE(completed());
    EXPECT_EQ(model.settingsPage(), QStringLiteral("Features"));
    EXPECT_EQ(opened, 1);
}

TEST_F(FeatureTourViewTest, TextsAreTranslatedExceptTheCounter)
{
    model.updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("en"); });
    model.replayFeatureTour();
    model.onboarding().setFeatureTourPage(3, IslandTab::home, false);
    EXPECT_TRUE(view.detail().contains(QLatin1String("selected output device"))) << view.detail().toStdString();
    EXPECT_EQ(view.progressLabel(), QStringLiteral("4 of 7"));
    model.updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("de"); });
    EXPECT_EQ(view.counter(), QStringLiteral("4 / 7"));
    EXPECT_TRUE(view.detail().contains(QStringLiteral("Ausgabegerät"))) << view.detail().toStdString();
}

} // namespace
