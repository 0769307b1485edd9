#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvio {

// The island panel's tabs in catalogue order. Settings store them by raw
// value ("Media", "Calculator", "AI usage", ...), so raw values are a
// stored format.
enum class IslandTab {
    home,
    settings,
    music,
    focus,
    shelf,
    clipboard,
    notes,
    assistant,
    tools,
    quickSearch,
    parlo,
    quickSettings,
    packages,
    terminal,
    activity,
    usage,
    stocks,
    launcher,
    appleShortcuts,
    todos,
    emoji,
    translate,
};

const QList<IslandTab>& allIslandTabs();
QString rawValue(IslandTab tab);
// Exact, case-sensitive match of the 22 raw values.
std::optional<IslandTab> islandTabFromRawValue(const QString& raw);
QString titleKey(IslandTab tab);
QString symbolName(IslandTab tab);
QString detail(IslandTab tab);
// The tabs that may have a menu-bar item of their own, in menu order.
const QList<IslandTab>& menuBarEligibleTabs();
bool isMenuBarEligible(IslandTab tab);

// The tabs shown for a list of hidden raw values: catalogue order with
// settings last. Never empty: with nothing but settings left, home comes
// back first.
QList<IslandTab> visibleTabs(const QStringList& hidden);

} // namespace tarvio
