#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvio {

// The named alert sounds, in the order the settings offer them.
QStringList alertSoundNames();
// The freedesktop sound-theme event that plays a named alert sound.
std::optional<QString> soundThemeEventId(const QString& name);

} // namespace tarvio
