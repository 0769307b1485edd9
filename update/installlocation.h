#pragma once

#include <QString>
#include <optional>

namespace tarvio {

// The install folder (the one above bin/) of the running executable when it
// is one the updater may replace: ~/.local/opt/Tarvio or ~/.local/opt/Quorvena.
// Build trees and distribution packages give nothing.
std::optional<QString> installFolderFor(const QString& executable, const QString& home = {});

} // namespace tarvio
