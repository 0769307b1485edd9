#pragma once

#include <QByteArray>
#include <QString>

namespace tarvio {

// The icon theme's picture of a file's type (known by its name alone, so a
// slow volume is never read), as a square PNG of `pixels`; empty when the
// theme has none. Main thread.
QByteArray mimeIconPng(const QString& path, int pixels);

} // namespace tarvio
