#pragma once

#include <QString>

namespace tarvio {

// The view file, in the settings module's qml folder, of a feature page
// that has one; null for any other id.
const char* featurePageView(const QString& id);

} // namespace tarvio
