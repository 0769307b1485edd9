#pragma once

#include "ui/appearance.h"
#include "ui/cardlook.h"
#include "ui/haptics.h"
#include "ui/typography.h"
#include "ui/uitext.h"

class QQmlEngine;

namespace tarvio {

class Clock;

// The kit's shared state: the composition root builds one, sets it from the
// settings (typography, haptics switch, translator) and installs it.
struct UiKit {
    explicit UiKit(Clock& clock) : appearance(clock) {}
    Typography typography;
    Haptics haptics;
    SystemAppearance appearance;
    UiText text;
    CardLook cards;
};

// Makes `kit` the instance behind the kit's singletons (Typography, Haptics,
// Appearance, UiText, CardLook of Tarvio.Ui) and gives `engine` the symbol image
// provider and the qrc import path. Call before `engine` loads any QML; the
// kit must outlive every engine that uses it.
void installUiKit(QQmlEngine& engine, UiKit& kit);

// Registers the greeting's handwriting font from the application's
// resources; returns its family name ("Marck Script"), or empty on failure.
QString registerHandwritingFont();

} // namespace tarvio
