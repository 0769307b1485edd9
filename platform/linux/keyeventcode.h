#pragma once

#include <QtGlobal>
#include <optional>

class QKeyEvent;

namespace tarvio {

// The macOS virtual key code of a key press: the key's unshifted symbol on
// the X keyboard, else the event's keysym, else its Qt key.
std::optional<quint32> macKeyCodeForKeyEvent(const QKeyEvent& event);

} // namespace tarvio
