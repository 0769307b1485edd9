#pragma once

#include <QString>

namespace tarvio {

// An identifier a player reported that may name an installed desktop entry:
// a plain file stem, never a path.
bool isPlainDesktopId(const QString& id);

} // namespace tarvio
