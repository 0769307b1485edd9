// The least form of the permission guide and the feature tour: what it
// shows and that its way out stores the answer.
#include "island/qml/firststartcard.h"
#include "model/appmodel.h"
#include "island/onboarding.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class FirstStartCardTest : public testing::Test {
protected:
    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths(), AppModel::Services{}};
    FirstStartCard card{model};
};

TEST_F(FirstStartCardTest, GuideShowsItsTitleAndLaterDefersIt)
{
    EXPECT_FALSE(card.shown());
    QSignalSpy changed(&card, &FirstStartCard::changed);
    model.onboarding().beginPermissionGuide();
    ASSERT_EQ(card.kind(), FirstStartCard::Kind::permissionGuide);
    EXPECT_GT(changed.count(), 0);
    EXPECT_EQ(card.title(), QStringLiteral("Permission setup"));
    EXPECT_EQ(card.wayOut(), QStringLiteral("Later"));

    card.answer();
    EXPECT_FALSE(model.onboardingOpen());
    EXPECT_EQ(model.onboarding().answeredPermissionGuideVersion(), Onboarding::permissionGuideVersion)
        << "the next start would ask again";
    EXPECT_FALSE(model.defaults().boolValue(QString::fromLatin1(Onboarding::permissionGuideSeenKey)).value_or(false))
        << "Later is not Continue";
}

TEST_F(FirstStartCardTest, TourShowsItsStepAndSkipCompletesIt)
{
    model.replayFeatureTour();
    ASSERT_EQ(card.kind(), FirstStartCard::Kind::featureTour);
    // The translation shows the public name.
    EXPECT_TRUE(card.title().startsWith(QLatin1String("Explore "))) << card.title().toStdString();
    EXPECT_EQ(card.progress(), QStringLiteral("1 / 7"));
    EXPECT_EQ(card.wayOut(), QStringLiteral("Skip"));
    model.onboarding().setFeatureTourPage(2, IslandTab::focus, false);
    EXPECT_EQ(card.title(), QStringLiteral("Timer and Pomodoro"));

    card.answer();
    EXPECT_FALSE(card.shown());
    EXPECT_TRUE(model.defaults().boolValue(QString::fromLatin1(Onboarding::featureTourCompletedKey)).value_or(false));
}

} // namespace
