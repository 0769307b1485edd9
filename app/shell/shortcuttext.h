#pragma once

#include "model/globalshortcut.h"

#include <QStringList>

namespace tarvio {

struct TarvioSettings;

// A binding in Qt's portable key-sequence form, as Linux keyboards name
// it: "Ctrl+Alt+Space" (Command is the Super key, "Meta" to Qt).
QString shortcutText(const GlobalShortcutBinding& binding);

// What a menu shows beside the entry of `action`: the binding that works
// now, or nothing when it is off or could not be registered.
QString workingShortcutText(const TarvioSettings& settings, const QStringList& failures,
                            GlobalShortcutAction action);

} // namespace tarvio
