#pragma once

#include "model/islandtab.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvio {

// One key press in one of the application's own windows, in the stored
// form of shortcuts: a macOS virtual key code and the four modifiers.
// Command is the Ctrl key here; Control is the Super key (the island's own
// shortcuts follow the desktop's habit, the stored global ones do not).
struct LocalKeyPress {
    int keyCode = -1;
    bool command = false;
    bool option = false;
    bool control = false;
    bool shift = false;
    QString charactersIgnoringModifiers;
    bool inIslandWindow = false;   // the press went to the island window
    bool islandWindowExists = true;
    bool hasWindow = true;         // the press went to some window of ours
    bool editingText = false;      // a text field of that window has the keyboard
};

struct LocalKeyState {
    bool menusTracking = false;
    bool isExpanded = false;
    IslandTab activeTab = IslandTab::home;
    bool commandPaletteOpen = false;
    QList<IslandTab> visibleTabs;
    // Searchable text of each clip in the model's order, and the query.
    QStringList clipTexts;
    QString clipboardQuery;
};

struct LocalKeyDecision {
    enum Action { pass, openSettings, openPalette, toggleTab, collapse, copyClip };
    Action action = pass;
    IslandTab tab = IslandTab::home;
    int clipIndex = -1; // into the model's clip list
    bool swallow() const { return action != pass; }
};

// What the island does with a key press in its own windows.
LocalKeyDecision decideLocalKey(const LocalKeyPress& press, const LocalKeyState& state);

} // namespace tarvio
