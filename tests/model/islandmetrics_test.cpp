#include "model/homewidgetgrid.h"
#include "model/islandbanner.h"
#include "model/islandmetrics.h"
#include "model/islandmotion.h"
#include "model/tarviosettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tarvio;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

NotchFrame screen(double width, double notchWidth = 170, bool hasNotch = false)
{
    NotchFrame f;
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
        const auto w = IslandMetrics::widths(IslandMetrics::baseWidth(c.attached, c.notchWidth), c.live > 0, badge,
                                             c.screenWidth);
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
        {"fixed height not finite", kNaN, false, {T::music}, 205},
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
        {"quick settings with a broken scale", 600, true, {T::quickSettings, 0, 0, 0, kNaN}, 205},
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
        {"minimal scale not finite counts as 1", true, 1512, 600, 0, 180, true, kNaN, 967, 4},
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
        const NotchFrame notch = screen(c.screenWidth);
        EXPECT_DOUBLE_EQ(IslandMetrics::openPanelWidth(s, notch, c.attached), c.panel);
        EXPECT_EQ(IslandMetrics::homeColumnCount(s, notch, c.attached), c.columns);
    }
}

TEST(HomeWidgetGrid, ColumnCountRules)
{
    EXPECT_EQ(HomeWidgetGridGeometry::columnCount(464, 0, 260), 1);
    EXPECT_EQ(HomeWidgetGridGeometry::columnCount(464, 0, 180), 2);
    EXPECT_EQ(HomeWidgetGridGeometry::columnCount(kNaN, 0, kNaN), 1);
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

// ---- Appearance values ----------------------------------------------------

struct HexCase {
    const char* name;
    const char* text;
    int rgb;
};

TEST(ColorFromHex, ReadsTheLowTwentyFourBits)
{
    const HexCase cases[] = {
        {"six digits", "#FF8000", 0xFF8000},
        {"lower case", "#0a84ff", 0x0A84FF},
        {"number sign alone", "#", 0x87E7D6},
        {"empty", "", 0x87E7D6},
        {"not hexadecimal", "#GG0000", 0x87E7D6},
        {"first character dropped whatever it is", "FF8000", 0x0F8000},
        {"eight digits keep RRGGBB", "#80FF8000", 0xFF8000},
        {"three digits", "#FFF", 0x000FFF},
        {"signed", "#+00FF00", 0x00FF00},
        {"negative is two's complement", "#-1", 0xFFFFFF},
        {"too large for 64 bits", "#1FFFFFFFFFFFFFFFF", 0x87E7D6},
        {"a prefix is no digit", "#0xFF", 0x87E7D6},
        {"white space is no digit", "# FF8000", 0x87E7D6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SrgbColor color = colorFromHex(QString::fromLatin1(c.text));
        EXPECT_NEAR(color.red, ((c.rgb >> 16) & 0xFF) / 255.0, 1e-9);
        EXPECT_NEAR(color.green, ((c.rgb >> 8) & 0xFF) / 255.0, 1e-9);
        EXPECT_NEAR(color.blue, (c.rgb & 0xFF) / 255.0, 1e-9);
        EXPECT_EQ(color.opacity, 1);
    }
    EXPECT_EQ(colorFromHex("#FF8000").name(), "#FF8000");
}

TEST(Appearance, AccentFontAndDirection)
{
    TarvioSettings s;
    s.accent = "#FF8000";
    EXPECT_EQ(accentColor(s).name(), "#FF8000");
    s.monochromeUI = true;
    EXPECT_EQ(accentColor(s), (SrgbColor{0.72, 0.72, 0.72, 1}));

    EXPECT_EQ(interfaceFontDesign("Rounded"), FontDesign::rounded);
    EXPECT_EQ(interfaceFontDesign("Serif"), FontDesign::serif);
    EXPECT_EQ(interfaceFontDesign("Monospaced"), FontDesign::monospaced);
    EXPECT_EQ(interfaceFontDesign("System"), FontDesign::standard);
    EXPECT_EQ(interfaceFontDesign("rounded"), FontDesign::standard);
    EXPECT_EQ(interfaceFontDesign("DejaVu Sans"), FontDesign::standard);

    EXPECT_EQ(contentDirection("ar"), Qt::RightToLeft);
    EXPECT_EQ(contentDirection("he"), Qt::LeftToRight);
    EXPECT_EQ(contentDirection("en"), Qt::LeftToRight);
}

// ---- Banner ink -----------------------------------------------------------

struct InkCase {
    const char* name;
    std::optional<QString> hex;
    bool dark;
};

TEST(BannerInk, DarkOverBrightSampledColours)
{
    const InkCase cases[] = {
        {"none", std::nullopt, false},
        {"empty", QString(), false},
        {"lone number sign", QString("#"), false},
        {"two number signs", QString("##"), false},
        {"white", QString("#FFFFFF"), true},
        {"black", QString("#000000"), false},
        {"red", QString("FF0000"), false},
        {"green", QString("00FF00"), true},
        {"yellow", QString("FFFF00"), true},
        {"top byte ignored", QString("80FFFFFF"), true},
        {"more than 32 bits", QString("1FFFFFFFF"), false},
        {"x is no digit", QString("0xFFFFFF"), false},
        {"signs on both ends", QString("##ABCDEF##"), true},
        {"plus sign", QString("+FFFFFF"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sampledColorNeedsDarkInk(c.hex), c.dark);
    }
}

TEST(BannerRecord, EveryBannerHasItsOwnIdentity)
{
    IslandBanner a;
    a.title = "Copied";
    IslandBanner b = IslandBanner{};
    b.title = "Copied";
    EXPECT_NE(a.id, b.id);
    EXPECT_FALSE(a.toVariantMap().contains("replacingActivityWidth"));
}

// ---- Motion settle times --------------------------------------------------

struct MotionCase {
    const char* name;
    const char* feel;
    double speed;
    bool reduce;
    bool custom;
    IslandMotionPhase phase;
    double duration;
    bool eased;
};

TEST(IslandMotion, SettleTimes)
{
    using P = IslandMotionPhase;
    const MotionCase cases[] = {
        {"calm open", "Calm", 1, false, false, P::open, 0.66 * 1.3 / 0.92, false},
        {"calm close is eased", "Calm", 1, false, false, P::close, 0.48 * 1.15, true},
        {"snappy hover", "Snappy", 1, false, false, P::hover, 0.3 * 1.15, false},
        {"twice as fast", "Snappy", 2, false, false, P::hover, 0.3 * 1.15 / 2, false},
        {"speed below the floor", "Calm", 0.5, false, false, P::close, 0.48 * 1.15 / 0.6, true},
        {"speed not finite", "Calm", kNaN, false, false, P::close, 0.48 * 1.15, true},
        {"unknown feel is calm", "snappy", 1, false, false, P::close, 0.48 * 1.15, true},
        {"bouncy morph", "Bouncy", 1, false, false, P::morph, 0.34 * 1.3 / 0.6, false},
        {"reduced open", "Bouncy", 2, true, false, P::open, 0.2, false},
        {"reduced close", "Calm", 1, true, false, P::close, 0.14, true},
        {"reduced morph", "Calm", 1, true, false, P::morph, 0.16, false},
        {"custom close is a spring", "Calm", 1, false, true, P::close, 0.28 * 1.15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TarvioSettings s;
        s.animationFeel = c.feel;
        s.animationSpeed = c.speed;
        s.reduceMotion = c.reduce;
        s.customSprings = c.custom;
        const IslandMotion m = islandMotion(s, c.phase);
        EXPECT_NEAR(m.duration(), c.duration, 1e-9);
        EXPECT_EQ(m.eased, c.eased);
    }
}

TEST(IslandMotion, CustomMorphDampingAndTheFactorCap)
{
    TarvioSettings s;
    s.customSprings = true;
    s.contentDamping = 0.6;
    EXPECT_DOUBLE_EQ(islandMotion(s, IslandMotionPhase::morph).damping, 0.55);
    s.contentDamping = 0.9;
    EXPECT_NEAR(islandMotion(s, IslandMotionPhase::morph).damping, 0.7, 1e-12);
    s.openDamping = 0.2;
    s.openResponse = 0.5;
    s.animationSpeed = 1;
    EXPECT_DOUBLE_EQ(islandMotion(s, IslandMotionPhase::open).duration(), 0.5 * 6);
    s.openDamping = 0.999;
    EXPECT_DOUBLE_EQ(islandMotion(s, IslandMotionPhase::open).duration(), 0.5 * 1.15);
}

// ---- Hover zones ----------------------------------------------------------

TEST(NotchFrame, HoverRectangles)
{
    NotchFrame f = screen(1512, 200, true);
    f.notchHeight = 32;
    EXPECT_EQ(f.notchRect(), (ScreenRect{656, 868, 200, 33}));
    EXPECT_EQ(f.closedActivityZone(true, 0, 0), (ScreenRect{596, 868, 320, 33}));
    EXPECT_EQ(f.closedActivityZone(true, 0, 10), (ScreenRect{596, 862, 320, 39}));
    // Floating: 290 wide, 34 high, below a gap of notch height + 8 and the offset.
    EXPECT_EQ(f.closedActivityZone(false, 30, kNaN), (ScreenRect{611, 900 - 34 - 60, 290, 35}));
    EXPECT_EQ(f.closedActivityZone(false, kNaN, -100), (ScreenRect{611, 900 - 28 - 40, 290, 29}));
}

} // namespace
