#pragma once

#include "model/islandtab.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tarvio::panel {

// The view each tab shows, by its qrc address; empty for settings, whose
// content area stays empty.
QString tabViewUrl(IslandTab tab);

// What a tab shows while its view is not in the program: its symbol, its
// title and the one-line description, translated by `translate`.
struct LeastTabForm {
    QString symbol;
    QString title;
    QString detail;
};
LeastTabForm leastTabForm(IslandTab tab, const std::function<QString(const QString&)>& translate);

// The palette's tabs for a query: every tab (hidden ones and settings too)
// in catalogue order whose translated raw value contains the query, case
// aside; an empty query lists all of them.
QList<IslandTab> paletteTabs(const QString& query, const std::function<QString(const QString&)>& translate);

// The tab bar's own buttons: home, music and focus when visible, then the
// active tab when it is none of those (else clipboard), when visible.
QList<IslandTab> primaryTabs(const QList<IslandTab>& visible, IslandTab active);

// One entry of the More-tabs menu; the settings entry comes last.
struct MoreTabsEntry {
    IslandTab tab = IslandTab::home;
    QString titleKey; // English
    bool selected = false;
};
QList<MoreTabsEntry> moreTabsEntries(const QList<IslandTab>& visible, IslandTab active);

// A tab button is highlighted for the active tab, but never while the
// palette covers the content.
bool tabHighlighted(IslandTab tab, IslandTab active, bool commandPaletteOpen);

} // namespace tarvio::panel
