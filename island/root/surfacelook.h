#pragma once

#include "model/islandappearance.h"

#include <QPointF>
#include <QString>
#include <optional>

namespace tarvio {

struct TarvioSettings;

// What the island surface draws inside its outline, from the settings: the
// glass layer, the fill and the edge highlight.
struct SurfaceLook {
    enum class Fill { black, preset, solid, gradient, radial };

    // Glass: a translucent material (no blur of other windows is available
    // to us), tinted when the system glass look is asked for.
    bool glass = false;
    double glassOpacity = 0;
    SrgbColor material;
    std::optional<SrgbColor> glassTint;

    Fill fill = Fill::black;
    SrgbColor color1;
    SrgbColor color2;
    double fillOpacity = 1;
    // Linear gradient ends in unit coordinates of the bounds.
    QPointF gradientStart;
    QPointF gradientEnd;
    double radialRadius = 380;
    bool bottomShade = false; // clear at the top to black 0.45 at the bottom

    // Edge highlight: a 1.2 point stroke, top-leading to bottom-trailing.
    bool highlight = false;
    double highlightStrength = 0;
    double highlightOpacityAt(int stop) const; // stops 0, 1, 2 at 0, 0.42, 1
    double highlightShadowOpacity() const { return 0.12 * highlightStrength; }

    static constexpr double highlightWidth = 1.2;
    static constexpr double highlightShadowBlur = 4;
    static constexpr double bottomShadeOpacity = 0.45;
};

SrgbColor presetColor(const QString& preset);
SurfaceLook surfaceLook(const TarvioSettings& settings, bool panel, const SrgbColor& accent);

} // namespace tarvio
