#pragma once

#include "model/islandtab.h"

#include <QString>
#include <array>

namespace tarvio::tour {

// One step of the feature tour: what it says, what it rings, the tab it
// shows and whether it opens the palette or offers the settings.
struct Step {
    const char* symbol;
    const char* color; // a standard colour name
    const char* title;
    const char* detail;
    const char* target;
    IslandTab tab;
    bool showsCommandPalette;
    bool offersSettings;
};

inline constexpr int stepCount = 7;

const std::array<Step, stepCount>& steps();
// A page outside the steps shows the nearest one.
int clampedPage(int page);
const Step& step(int page);

// "1 / 7"
QString counter(int page);
// "1 of 7", the progress bar's accessible name.
QString progressLabel(int page);

// The footer's buttons; the texts are English keys.
struct ButtonRow {
    QString leading;      // "Skip" on the first step, "Back" after
    bool secondSkip;      // from the second step on, unless the step offers the settings
    QString trailing;     // "Done" on the last step, "Next" before
};
ButtonRow buttonRow(int page);

// Where Back and Next go; Next on the last step ends the tour instead.
int previousPage(int page);
int nextPage(int page);
bool isLastPage(int page);

} // namespace tarvio::tour
