#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace tarvio {

// The glow of an alpha mask (one byte a pixel, `width` a row), as a blur of
// two 8-bit layers on the GPU makes it: each pass weighs 2 * radius + 1
// neighbours by a gaussian of deviation (radius + 1) / 3.3333, lifts the sum
// by 1 / 0.98 and keeps it in 0...255; outside the mask counts as clear.
QByteArray blurAlpha(const QByteArray& alpha, int width, int height, int radius);

// White text (`text`, an Alpha8 mask) over its glow in `color`: the glow
// reaches `radius` pixels from the text, so the mask needs that much clear
// border to show all of it.
QImage whiteTextOverGlow(const QImage& text, const QColor& color, int radius);

} // namespace tarvio
