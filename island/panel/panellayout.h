#pragma once

#include "model/islandtab.h"

#include <QHash>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace tarvio::panel {

// The open panel's vertical stack: notch spacer, header row, content area,
// bottom spacer; the side insets depend on whether the island hangs from
// the top edge.
struct PanelInsets {
    double notchSpacer = 0;   // 0: no spacer
    double headerPadding = 0; // left and right of the header row
    double contentPadding = 0; // left and right of the content area
    double headerHeight = 38;
    double headerSpacing = 10;
    double contentTop = 5;
    double bottomSpacer = 18;
};
PanelInsets panelInsets(bool attached, double notchHeight);

// Twenty tabs are laid out at exactly the content area's size; settings and
// music scroll.
bool tabFillsAvailableHeight(IslandTab tab);
// The palette always takes the scroll layout.
bool contentFills(IslandTab tab, bool commandPaletteOpen);
// A fresh identity per tab, so each tab's scroll starts at the top.
QString scrollIdentity(IslandTab tab);

// The music player's height: capped at 220 without lyrics.
double musicTabContentHeight(bool attached, double notchHeight, double expandedHeight, bool hasLyrics);

// Where the feature tour's card may start, below the header.
double tourContentTop(bool attached, double notchHeight);
constexpr double tourCardHeight = 250;

// The header popovers, in the order in which one wins over the others.
struct PopoverFlags {
    bool battery = false;
    bool statistics = false;
    bool volume = false;
    bool microphones = false;
    bool caffeine = false;
};
// Empty when no flag is set.
QString chosenPopover(const PopoverFlags& flags);
// 0 for an identifier that names no popover.
double popoverWidth(const QString& id);

struct PopoverPlacement {
    QString id;
    double x = 0;
    double y = 0;
    double width = 0;
    double availableHeight = 0;
};
// The popover to draw over a panel of `panel` size, right-aligned under its
// action and kept inside the side insets; none when no flag is set or the
// chosen popover's action published no anchor.
std::optional<PopoverPlacement> placePopover(const PopoverFlags& flags, const QHash<QString, QRectF>& anchors,
                                             QSizeF panel, bool attached);

} // namespace tarvio::panel
