#include "model/geometry/islandmetrics.h"
#include "model/homewidgetgrid.h"
#include "model/tarviosettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tarvio;

namespace {

constexpr double kMetricsNaN = std::numeric_limits<double>::quiet_NaN();

NotchGeometry screen(double width, double notchWidth = 170, bool hasNotch = false)
{
    NotchGeometry f;
    f.screenFrame = {0, 0, width, 900};
    f.notchWidth = notchWidth;
    f.centerX = width / 2;
    f.hasNotch = hasNotch;
    return f;
}

// ---- Badge and island widths ----------------------------------------------

struct WidthCase {
    const char* name;
    qsizetype live;
    bool overflowExpanded;
    bool attached;
    double notchWidth;
    double screenWidth;
    double badge;
    IslandMetrics::Widths widths;
};

TEST(IslandWidths, FollowLiveActivitiesAndBadges)
{
    const WidthCase cases[] = {
        {"nothing live", 0, false, false, 170, 1440, 0, {170, 170, 170}},
        {"nothing live on a narrow screen", 0, false, false, 170, 150, 0, {170, 170, 118}},
        {"one live, floating", 1, false, false, 200, 1440, 0, {290, 290, 290}},
        {"one live, attached to a 200 notch", 1, false, true, 200, 1440, 0, {320, 320, 320}},
        {"three extras", 4, false, false, 170, 1440, 252, {290, 542, 542}},
        {"four extras collapsed", 5, false, false, 170, 1440, 336, {290, 626, 626}},
        {"four extras expanded", 5, true, false, 170, 1440, 420, {290, 710, 710}},
        {"five extras expanded", 6, true, false, 170, 1440, 504, {290, 794, 794}},
        {"preview capped by the screen", 5, false, false, 170, 600, 336, {290, 626, 232 + 336}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double badge = IslandMetrics::extraMiniBadgeWidth(c.live, c.overflowExpanded);
        EXPECT_EQ(badge, c.badge);
        const auto w = IslandMetrics::widths(screen(c.screenWidth, c.notchWidth), c.attached, c.live > 0, badge);
        EXPECT_EQ(w.compactSurface, c.widths.compactSurface);
        EXPECT_EQ(w.collapsed, c.widths.collapsed);
        EXPECT_EQ(w.preview, c.widths.preview);
    }
}

// ---- Content heights ------------------------------------------------------

struct HeightCase {
    const char* name;
    double panelHeight;
    bool dynamic;
    IslandMetrics::TabContent content;
    double expected;
};

TEST(ExpandedContentHeight, TabsShrinkThePanelBelowItsCeiling)
{
    using T = IslandTab;
    const HeightCase cases[] = {
        {"fixed height clamps high", 900, false, {T::music}, 700},
        {"fixed height clamps low", 100, false, {T::music}, 205},
        {"fixed height not finite", kMetricsNaN, false, {T::music}, 205},
        {"music", 600, true, {T::music}, 240},
        {"tab taller than the ceiling", 300, true, {T::focus}, 300},
        {"settings", 600, true, {T::settings}, 205},
        {"quick search", 600, true, {T::quickSearch}, 205},
        {"to-dos", 600, true, {T::todos}, 205},
        {"focus", 600, true, {T::focus}, 332},
        {"shelf", 600, true, {T::shelf}, 235},
        {"notes", 600, true, {T::notes}, 330},
        {"assistant", 600, true, {T::assistant}, 330},
        {"terminal", 600, true, {T::terminal}, 330},
        {"tools", 600, true, {T::tools}, 220},
        {"teleprompter", 600, true, {T::parlo}, 300},
        {"emoji", 600, true, {T::emoji}, 305},
        {"translate", 600, true, {T::translate}, 350},
        {"packages", 600, true, {T::packages}, 250},
        {"activity", 600, true, {T::activity}, 250},
        {"usage", 600, true, {T::usage}, 250},
        {"stocks", 600, true, {T::stocks}, 250},
        {"launcher", 600, true, {T::launcher}, 250},
        {"shortcuts", 600, true, {T::appleShortcuts}, 250},
        {"quick settings at scale 1", 600, true, {T::quickSettings, 0, 0, 0, 1}, 374},
        {"quick settings at scale 1.3", 600, true, {T::quickSettings, 0, 0, 0, 1.3}, 1.3 * 168 + 206},
        {"quick settings with a broken scale", 600, true, {T::quickSettings, 0, 0, 0, kMetricsNaN}, 205},
        {"clipboard empty", 600, true, {T::clipboard}, 240},
        {"clipboard two texts and an image", 600, true, {T::clipboard, 0, 2, 1}, 293},
        {"clipboard one text stays at 240", 600, true, {T::clipboard, 0, 1, 0}, 240},
        {"clipboard capped by the panel", 450, true, {T::clipboard, 0, 10, 0}, 450},
        {"home grid", 600, true, {T::home, 292}, 376},
        {"home without cards", 600, true, {T::home, 0}, 205},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(IslandMetrics::expandedContentHeight(c.panelHeight, c.dynamic, c.content), c.expected);
    }
}

// ---- Home grid ------------------------------------------------------------

TEST(HomeWidgets, SkipUnknownNamesAndKeepDuplicates)
{
    EXPECT_EQ(IslandMetrics::homeWidgets({"media", "clock", "notes", "media"}),
              (QList<HomeWidget>{HomeWidget::media, HomeWidget::notes, HomeWidget::media}));
}

TEST(HomeWidgets, SizesAreConstrainedToTheGrid)
{
    TarvioSettings s;
    EXPECT_EQ(IslandMetrics::widgetSize(s, HomeWidget::media, 3), (HomeWidgetSize{1, 2}));
    EXPECT_EQ(IslandMetrics::widgetSize(s, HomeWidget::notes, 3), (HomeWidgetSize{1, 1}));
    s.homeWidgetSizes["notes"] = {6, 9};
    s.homeWidgetSizes["media"] = {0, 0};
    EXPECT_EQ(IslandMetrics::widgetSize(s, HomeWidget::notes, 3), (HomeWidgetSize{3, 4}));
    EXPECT_EQ(IslandMetrics::widgetSize(s, HomeWidget::media, 3), (HomeWidgetSize{1, 2}));
}

struct ColumnCase {
    const char* name;
    bool attached;
    double screenWidth;
    double panelWidth;
    double homeColumns;
    double cardWidth;
    bool minimal;
    double minimalScale;
    double panel;
    qint64 columns;
};

TEST(HomeColumnCount, FitsTheOpenPanel)
{
    const ColumnCase cases[] = {
        {"floating, wide cards", false, 1440, 500, 0, 260, false, 1, 500, 1},
        {"floating, narrow cards", false, 1440, 500, 0, 180, false, 1, 500, 2},
        {"attached, automatic", true, 1512, 600, 0, 260, false, 1, 967, 3},
        {"attached, two requested", true, 1512, 600, 2, 260, false, 1, 967, 2},
        {"attached, four requested", true, 1512, 600, 4, 260, false, 1, 967, 4},
        {"request above the maximum", false, 1440, 500, 4, 260, false, 1, 500, 2},
        {"minimal scale below the floor uses 0.65", true, 1512, 600, 0, 180, true, 0.5, 967 * 0.65, 3},
        {"minimal scale not finite counts as 1", true, 1512, 600, 0, 180, true, kMetricsNaN, 967, 4},
        {"narrow screen caps below the smallest", false, 300, 500, 0, 180, false, 1, 268, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TarvioSettings s;
        s.panelWidth = c.panelWidth;
        s.homeColumns = c.homeColumns;
        s.homeCardWidth = c.cardWidth;
        s.minimalInterface = c.minimal;
        s.minimalScale = c.minimalScale;
        const NotchGeometry notch = screen(c.screenWidth);
        EXPECT_DOUBLE_EQ(IslandMetrics::openPanelWidth(s, notch, c.attached), c.panel);
        EXPECT_EQ(IslandMetrics::homeColumnCount(s, notch, c.attached), c.columns);
    }
}

TEST(HomeWidgetGrid, ColumnCountRules)
{
    EXPECT_EQ(HomeWidgetGridGeometry::columnCount(464, 0, 260), 1);
    EXPECT_EQ(HomeWidgetGridGeometry::columnCount(464, 0, 180), 2);
    EXPECT_EQ(HomeWidgetGridGeometry::columnCount(kMetricsNaN, 0, kMetricsNaN), 1);
    EXPECT_EQ(HomeWidgetGridGeometry::columnCount(5000, 9, 180), 4);
    EXPECT_EQ(HomeWidgetGridGeometry::columnCount(5000, 0, 100), 4);
}

TEST(HomeWidgetGrid, FirstFitPlacementFillsGaps)
{
    // A 2x2 card, a 1x1 beside it, a 3-wide card below, then a 1x1 that fits
    // back beside the first card.
    const auto p = HomeWidgetGridGeometry::placements({{2, 2}, {1, 1}, {5, 1}, {1, 1}}, 3, 320, 100, 10);
    ASSERT_EQ(p.frames.size(), 4);
    EXPECT_EQ(p.frames[0], QRectF(0, 0, 210, 210));
    EXPECT_EQ(p.frames[1], QRectF(220, 0, 100, 100));
    EXPECT_EQ(p.frames[2], QRectF(0, 220, 320, 100));
    EXPECT_EQ(p.frames[3], QRectF(220, 110, 100, 100));
    EXPECT_DOUBLE_EQ(p.height, 320);
    EXPECT_EQ(HomeWidgetGridGeometry::placements({}, 3, 320, 100, 10).height, 0);
}

TEST(HomeWidgetGrid, DefaultCardsGiveTheHomeTabHeight)
{
    TarvioSettings s; // media, weather, calendar, camera, battery at 146 points
    EXPECT_DOUBLE_EQ(IslandMetrics::homeGridHeight(s, 4), 302);
    EXPECT_DOUBLE_EQ(IslandMetrics::homeGridHeight(s, 1), 146 * 6 + 50);
}

TEST(HomeWidgetEdits, EnableMovesToTheEndAndRespectsTheLimit)
{
    const QStringList twelve{"media", "calendar", "camera", "battery", "system", "shelf",
                             "focus", "volume", "clipboard", "notes", "assistant", "tools"};
    EXPECT_EQ(IslandMetrics::withWidget(twelve, HomeWidget::weather, true), twelve);
    QStringList withWeather = twelve;
    withWeather[1] = "weather";
    const QStringList moved = IslandMetrics::withWidget(withWeather, HomeWidget::weather, true);
    EXPECT_EQ(moved.last(), "weather");
    EXPECT_EQ(moved.size(), 12);
    EXPECT_EQ(IslandMetrics::withWidget({"media", "notes", "media"}, HomeWidget::media, false), QStringList{"notes"});
}

TEST(HomeWidgetEdits, MoveBeforeTarget)
{
    EXPECT_EQ(IslandMetrics::movedWidget({"media", "weather", "notes"}, "notes", "media"),
              (QStringList{"notes", "media", "weather"}));
    EXPECT_EQ(IslandMetrics::movedWidget({"media", "weather", "notes"}, "media", "notes"),
              (QStringList{"weather", "media", "notes"}));
    EXPECT_FALSE(IslandMetrics::movedWidget({"media", "notes"}, "notes", "notes"));
    EXPECT_FALSE(IslandMetrics::movedWidget({"media", "notes"}, "notes", "weather"));
    EXPECT_FALSE(IslandMetrics::movedWidget({"media", "notes"}, "weather", "media"));
}

// ---- Hover zones ----------------------------------------------------------

TEST(NotchGeometry, HoverRectangles)
{
    NotchGeometry f = screen(1512, 200, true);
    f.notchHeight = 32;
    // The settings enter through IslandSizing::from, which keeps them in bounds.
    const auto zone = [&f](bool attached, double verticalOffset, double closedHeightAdjustment) {
        TarvioSettings s;
        s.verticalOffset = verticalOffset;
        s.closedHeightAdjustment = closedHeightAdjustment;
        return f.closedActivityZone(attached, IslandSizing::from(s));
    };
    EXPECT_EQ(f.notchRect(), (ScreenRect{656, 868, 200, 33}));
    EXPECT_EQ(zone(true, 0, 0), (ScreenRect{596, 868, 320, 33}));
    EXPECT_EQ(zone(true, 0, 10), (ScreenRect{596, 862, 320, 39}));
    // Floating: 290 wide, 34 high, below a gap of notch height + 8 and the offset.
    EXPECT_EQ(zone(false, 30, kMetricsNaN), (ScreenRect{611, 900 - 34 - 60, 290, 35}));
    EXPECT_EQ(zone(false, kMetricsNaN, -100), (ScreenRect{611, 900 - 28 - 40, 290, 29}));
}

} // namespace
