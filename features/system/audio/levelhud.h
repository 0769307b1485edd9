#pragma once

#include <QString>

namespace tarvio::levelhud {

inline constexpr double fillStub = 10; // the least visible fill, in points

// "sun.max.fill" for brightness; the muted speaker at 0.001 and below.
QString symbol(bool brightness, double level);
// Whole percent, halves away from zero: 0.005 reads "1%".
QString percentText(double level);
// The fill over a slider `width` wide: none at 0, at least the stub.
double fillWidth(double level, double width);
// A pointer at `x` over a slider `width` wide.
double dragLevel(double x, double width);

} // namespace tarvio::levelhud
