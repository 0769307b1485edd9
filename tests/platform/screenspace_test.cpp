#include "platform/screenrect.h"
#include "platform/screens.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(ScreenSpaceTest, ConvertsBetweenQtAndScreenSpace)
{
    // Primary 1920 x 1080 at the desktop origin, a second screen above-right.
    const ScreenSpace space{QRectF(0, 0, 1920, 1080)};
    const QRectF pill(875, 0, 170, 30);
    const ScreenRect r = space.fromQt(pill);
    EXPECT_EQ(r, (ScreenRect{875, 1050, 170, 30}));
    EXPECT_EQ(space.toQt(r), pill);
    EXPECT_EQ(space.fromQt(QRectF(1920, -200, 1280, 720)), (ScreenRect{1920, 560, 1280, 720}));
    EXPECT_EQ(space.serverFromQt(QRectF(1920, -200, 1280, 720)), (ScreenRect{1920, -200, 1280, 720}));
    EXPECT_EQ(space.pointToQt(space.pointFromQt(QPointF(3, 4))), QPointF(3, 4));
}

TEST(ScreenSpaceTest, PrimaryOffsetFromDesktopOrigin)
{
    const ScreenSpace space{QRectF(1280, 100, 1920, 1080)};
    EXPECT_EQ(space.fromQt(QRectF(1280, 100, 1920, 1080)), (ScreenRect{0, 0, 1920, 1080}));
}

TEST(DisplayIdTest, StableNonZeroAndDistinct)
{
    EXPECT_EQ(displayIdForOutputName(QStringLiteral("HDMI-1")), displayIdForOutputName(QStringLiteral("HDMI-1")));
    EXPECT_NE(displayIdForOutputName(QStringLiteral("HDMI-1")), displayIdForOutputName(QStringLiteral("HDMI-2")));
    EXPECT_EQ(displayIdForOutputName(QString()), 2166136261u); // FNV-1a offset basis
    EXPECT_NE(displayIdForOutputName(QStringLiteral("eDP-1")), 0u);
}

} // namespace
