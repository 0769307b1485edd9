// The surface's layers from the settings: plain black without glass, the
// preset tones, the custom fills per target and the highlight's strength.
#include "island/root/surfacelook.h"
#include "model/tarviosettings.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

const SrgbColor accent{0.1, 0.5, 1, 1};

TEST(SurfaceLook, WithoutGlassIsOpaqueBlackWhateverTransparencyAndHighlightSay)
{
    TarvioSettings s;
    s.liquidTouch = false;
    s.panelTransparency = 1;
    s.edgeHighlight = 1;
    const SurfaceLook l = surfaceLook(s, false, accent);
    EXPECT_FALSE(l.glass);
    EXPECT_EQ(l.fill, SurfaceLook::Fill::black);
    EXPECT_DOUBLE_EQ(l.fillOpacity, 1);
    EXPECT_FALSE(l.highlight);
}

TEST(SurfaceLook, GlassTransparencyIsClampedAndSetsEachLayer)
{
    TarvioSettings s;
    s.liquidTouch = true;
    s.liquidGlassPreset = QStringLiteral("Frost");
    s.edgeHighlight = 0.5;
    const struct {
        double transparency;
        double glass;
        double fill;
    } cases[] = {{3, 1, 0.5}, {-2, 0.25, 1}, {0.4, 0.55, 0.8}};
    for (const auto& c : cases) {
        s.panelTransparency = c.transparency;
        const SurfaceLook l = surfaceLook(s, true, accent);
        EXPECT_TRUE(l.glass);
        EXPECT_NEAR(l.glassOpacity, c.glass, 1e-12) << c.transparency;
        EXPECT_EQ(l.fill, SurfaceLook::Fill::preset);
        EXPECT_EQ(l.color1, (SrgbColor{0.39, 0.43, 0.48, 1}));
        EXPECT_NEAR(l.fillOpacity, c.fill, 1e-12) << c.transparency;
    }
    SurfaceLook l = surfaceLook(s, true, accent);
    EXPECT_TRUE(l.highlight);
    EXPECT_NEAR(l.highlightOpacityAt(0), 0.21, 1e-12);
    EXPECT_NEAR(l.highlightOpacityAt(1), 0.04, 1e-12);
    EXPECT_NEAR(l.highlightOpacityAt(2), 0.13, 1e-12);
    EXPECT_NEAR(l.highlightShadowOpacity(), 0.06, 1e-12);

    s.edgeHighlight = 0;
    EXPECT_FALSE(surfaceLook(s, true, accent).highlight) << "no stroke and no shadow at 0";
}

TEST(SurfaceLook, PresetNamesAndTheDefaultTone)
{
    EXPECT_EQ(presetColor(QStringLiteral("Onyx")), (SrgbColor{0.04, 0.04, 0.05, 1}));
    EXPECT_EQ(presetColor(QStringLiteral("Mist")), (SrgbColor{0.49, 0.53, 0.57, 1}));
    EXPECT_EQ(presetColor(QStringLiteral("Graphite")), (SrgbColor{0.15, 0.16, 0.18, 1}));
    EXPECT_EQ(presetColor(QStringLiteral("onyx")), (SrgbColor{0.15, 0.16, 0.18, 1})) << "names are exact";
}

TEST(SurfaceLook, GlassTintFollowsMonochromeOrTheAccent)
{
    TarvioSettings s;
    s.liquidTouch = true;
    s.systemLiquidGlass = true;
    s.monochromeGlass = false;
    ASSERT_TRUE(surfaceLook(s, false, accent).glassTint);
    EXPECT_EQ(*surfaceLook(s, false, accent).glassTint, (SrgbColor{0.1, 0.5, 1, 0.24}));
    s.monochromeGlass = true;
    EXPECT_DOUBLE_EQ(surfaceLook(s, false, accent).glassTint->opacity, 0.14);
    s.systemLiquidGlass = false;
    EXPECT_FALSE(surfaceLook(s, false, accent).glassTint);
}

TEST(SurfaceLook, CustomFillIsReadForItsTarget)
{
    TarvioSettings s;
    s.customPanelFill = true;
    s.customPanelFillStyle = QStringLiteral("Gradient");
    s.customPanelFillColor = QStringLiteral("#FF0000");
    s.customPanelFillColor2 = QStringLiteral("#0000FF");
    s.customPanelFillOpacity = 0.8;
    s.customPanelFillAngle = 90;
    s.customPanelBottomShade = true;

    const SurfaceLook panel = surfaceLook(s, true, accent);
    EXPECT_EQ(panel.fill, SurfaceLook::Fill::gradient);
    EXPECT_EQ(panel.color1, (SrgbColor{1, 0, 0, 1}));
    EXPECT_EQ(panel.color2, (SrgbColor{0, 0, 1, 1}));
    EXPECT_DOUBLE_EQ(panel.fillOpacity, 0.8);
    EXPECT_TRUE(panel.bottomShade);
    // 90° runs from top to bottom.
    EXPECT_NEAR(panel.gradientStart.x(), 0.5, 1e-12);
    EXPECT_NEAR(panel.gradientStart.y(), 0, 1e-12);
    EXPECT_NEAR(panel.gradientEnd.y(), 1, 1e-12);

    s.customPanelFillAngle = 180;
    const SurfaceLook leftward = surfaceLook(s, true, accent);
    EXPECT_NEAR(leftward.gradientStart.x(), 1, 1e-12) << "180° runs from right to left";
    EXPECT_NEAR(leftward.gradientEnd.x(), 0, 1e-12);

    EXPECT_EQ(surfaceLook(s, false, accent).fill, SurfaceLook::Fill::black) << "the island's own fill is off";

    s.liquidTouch = true;
    s.panelTransparency = 1;
    EXPECT_NEAR(surfaceLook(s, true, accent).fillOpacity, 0.8 * 0.65, 1e-12) << "glass thins the custom fill";

    s.customIslandFill = true;
    s.customIslandFillStyle = QStringLiteral("Radial");
    s.customIslandFillColor = QStringLiteral("#zz");
    const SurfaceLook island = surfaceLook(s, false, accent);
    EXPECT_EQ(island.fill, SurfaceLook::Fill::radial);
    EXPECT_DOUBLE_EQ(island.radialRadius, 380);
    EXPECT_EQ(island.color1, colorFromHex(QString())) << "an unreadable colour is the fallback";

    s.customIslandFillStyle = QStringLiteral("Anything");
    EXPECT_EQ(surfaceLook(s, false, accent).fill, SurfaceLook::Fill::solid);
}

} // namespace
