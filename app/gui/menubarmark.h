#pragma once

#include <QImage>

namespace tarvio {

// The menu-bar mark: a rounded square with a bar and a notch cut out,
// `size` pixels square, white with a dark rim so it shows on light and
// dark trays alike.
QImage menuBarMark(int size);

// A light glyph on transparent with a dark rim around it, for the same
// reason.
QImage withContrastRim(const QImage& light);

} // namespace tarvio
