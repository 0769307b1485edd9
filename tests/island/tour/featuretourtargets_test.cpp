// The registry of the views the tour points at.
#include "island/tour/featuretourtargets.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace tarvio;

namespace {

TEST(FeatureTourTargets, PublishReplaceAndWithdrawByOwner)
{
    FeatureTourTargets targets;
    QSignalSpy changed(&targets, &FeatureTourTargets::changed);
    QObject first, second;

    EXPECT_FALSE(targets.rect(QStringLiteral("tour-volume"))) << "a missing id is no target";
    EXPECT_FALSE(targets.sceneRect(QStringLiteral("tour-volume")).isValid());

    targets.publish(QStringLiteral("tour-volume"), &first, 10, 20, 30, 40);
    EXPECT_EQ(targets.rect(QStringLiteral("tour-volume")), QRectF(10, 20, 30, 40));
    targets.publish(QStringLiteral("tour-volume"), &first, 10, 20, 30, 40);
    EXPECT_EQ(changed.count(), 1) << "the same rectangle again is no change";

    // A second view under the same id replaces the first, and the first
    // going away later does not take the second's mark with it.
    targets.publish(QStringLiteral("tour-volume"), &second, 50, 60, 70, 80);
    targets.withdraw(QStringLiteral("tour-volume"), &first);
    EXPECT_EQ(targets.rect(QStringLiteral("tour-volume")), QRectF(50, 60, 70, 80));
    targets.withdraw(QStringLiteral("tour-volume"), &second);
    EXPECT_FALSE(targets.rect(QStringLiteral("tour-volume")));
    EXPECT_EQ(changed.count(), 3);
}

TEST(FeatureTourTargets, DeadOwnersAndBadRectanglesAreNoTarget)
{
    FeatureTourTargets targets;
    auto owner = std::make_unique<QObject>();
    targets.publish(QStringLiteral("tour-navigation"), owner.get(), 0, 0, 100, 30);
    owner.reset();
    EXPECT_FALSE(targets.rect(QStringLiteral("tour-navigation")));

    QObject view;
    targets.publish(QStringLiteral("tour-navigation"), &view, 0, 0, 100, 30);
    targets.publish(QStringLiteral("tour-navigation"), &view, qQNaN(), 0, 100, 30);
    EXPECT_FALSE(targets.rect(QStringLiteral("tour-navigation")));
}

TEST(FeatureTourTargets, TrackingWhileAnyOverlayWatches)
{
    FeatureTourTargets targets;
    QSignalSpy spy(&targets, &FeatureTourTargets::trackingChanged);
    targets.watch(true);
    targets.watch(true);
    targets.watch(false);
    EXPECT_TRUE(targets.tracking());
    targets.watch(false);
    targets.watch(false);
    EXPECT_FALSE(targets.tracking());
    EXPECT_EQ(spy.count(), 2);
}

} // namespace
