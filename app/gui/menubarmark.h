#pragma once

#include <QImage>

namespace tarvio {

// The menu-bar mark: a rounded square with a bar and a notch cut out,
// `size` pixels square, white on transparent.
QImage menuBarMark(int size);

} // namespace tarvio
