#include "island/root/surfacelook.h"

#include "model/tarviosettings.h"
#include "platform/base/saturating.h"

#include <cmath>
#include <numbers>

namespace tarvio {

double SurfaceLook::highlightOpacityAt(int stop) const
{
    static constexpr double stops[] = {0.42, 0.08, 0.26};
    return stop >= 0 && stop < 3 ? stops[stop] * highlightStrength : 0;
}

SrgbColor presetColor(const QString& preset)
{
    struct Row {
        const char* name;
        SrgbColor color;
    };
    static const Row rows[] = {
        {"Onyx", {0.04, 0.04, 0.05, 1}},  {"Carbon", {0.09, 0.10, 0.11, 1}}, {"Frost", {0.39, 0.43, 0.48, 1}},
        {"Satin", {0.24, 0.26, 0.29, 1}}, {"Mist", {0.49, 0.53, 0.57, 1}},
    };
    for (const Row& row : rows) {
        if (preset == QLatin1String(row.name))
            return row.color;
    }
    return {0.15, 0.16, 0.18, 1};
}

SurfaceLook surfaceLook(const TarvioSettings& s, bool panel, const SrgbColor& accent)
{
    const double t = clampFinite(s.panelTransparency, 0, 1, 1);
    const double h = clampFinite(s.edgeHighlight, 0, 1, 0);
    const bool glass = s.liquidTouch;

    SurfaceLook look;
    look.glass = glass;
    if (glass) {
        look.glassOpacity = 0.75 * t + 0.25;
        // The dark ultra-thin material, without the blur of what lies behind.
        look.material = {0.11, 0.11, 0.12, 0.55};
        if (s.systemLiquidGlass)
            look.glassTint = s.monochromeGlass ? SrgbColor{0.5, 0.5, 0.5, 0.14}
                                               : SrgbColor{accent.red, accent.green, accent.blue, 0.24};
    }

    const bool custom = panel ? s.customPanelFill : s.customIslandFill;
    if (custom) {
        const QString& style = panel ? s.customPanelFillStyle : s.customIslandFillStyle;
        look.fill = style == QLatin1String("Gradient") ? SurfaceLook::Fill::gradient
            : style == QLatin1String("Radial")         ? SurfaceLook::Fill::radial
                                                       : SurfaceLook::Fill::solid;
        look.color1 = colorFromHex(panel ? s.customPanelFillColor : s.customIslandFillColor);
        look.color2 = colorFromHex(panel ? s.customPanelFillColor2 : s.customIslandFillColor2);
        const double opacity = panel ? s.customPanelFillOpacity : s.customIslandFillOpacity;
        look.fillOpacity = clampFinite(opacity, 0, 1, 1) * (glass ? 1 - 0.35 * t : 1);
        const double degrees = panel ? s.customPanelFillAngle : s.customIslandFillAngle;
        const double a = clampFinite(degrees, -1e6, 1e6, 90) * std::numbers::pi / 180;
        look.gradientStart = {0.5 - std::cos(a) * 0.5, 0.5 - std::sin(a) * 0.5};
        look.gradientEnd = {0.5 + std::cos(a) * 0.5, 0.5 + std::sin(a) * 0.5};
        look.bottomShade = panel ? s.customPanelBottomShade : s.customIslandBottomShade;
    } else if (glass) {
        look.fill = SurfaceLook::Fill::preset;
        look.color1 = presetColor(s.liquidGlassPreset);
        look.fillOpacity = 1 - 0.5 * t;
    } else {
        look.fill = SurfaceLook::Fill::black;
        look.color1 = {0, 0, 0, 1};
        look.fillOpacity = 1;
    }

    look.highlight = glass && h > 0;
    look.highlightStrength = look.highlight ? h : 0;
    return look;
}

} // namespace tarvio
