#pragma once

#include "model/islandtab.h"
#include "model/settingsfields.h"
#include "model/tarviosettings.h"
#include "settings/pages/settingspageroute.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvio {

// The settings window's pages, in table order; the enum names them in C++.
enum class SettingsPage {
    features,
    general,
    appearance,
    behavior,
    home,
    tabs,
    lockScreen,
    knock,
    notifications,
    callsAndMessages,
    nowPlaying,
    stocks,
    weather,
    calendar,
    activity,
    aiUsage,
    terminal,
    clipboard,
    quickSearch,
    timer,
    captureAndFiles,
    parlo,
    pointer,
    desktopPet,
    windowsAndSpaces,
    displays,
    connections,
    battery,
    caffeine,
    permissions,
    about,
    filesAndNotes,
    quickTools,
    aiConnection,
    keyboardShortcuts,
    language,
    privacy,
};

// One setting the sidebar's search finds on a page. `rank` is its place
// among all results (1 first): results keep one order across the pages.
struct SettingsSearchTerm {
    int rank = 0;
    QString title;
    QStringList keywords; // lower-case English
};

// What a page's reset does beyond putting its fields back.
enum class SettingsResetRule {
    none,
    keepWindowHotKeys,   // the window-snap and Space hot keys keep the user's bindings
    windowHotKeys,       // only those hot keys go back to their defaults
    timerHotKeyAndSound, // the Pomodoro hot key and the timers' alert sound
};

// Everything the window knows of one page. A page is known everywhere by
// its id, its English title ("Lock Screen & Privacy"); texts are English and
// translated where they are shown.
struct SettingsPageDescriptor {
    SettingsPage page;
    QString id;
    QString title; // header and sidebar text when it is not the id
    QString symbol;
    QString color;   // a system colour name
    QString section; // upper-case group heading, empty for the first two pages
    QString detail;
    SettingsPageRouteKind route = SettingsPageRouteKind::fallback;
    int sidebarPlace = 0; // 1 first; 0 for the pages only search results lead to
    // Whether the page's feature is on; null for a page that has no feature.
    bool (*shown)(const TarvioSettings&) = nullptr;
    QList<SettingsSearchTerm> search;
    // Rows of the settings field table that the page's reset puts back.
    QList<const SettingsField*> resetFields;
    SettingsResetRule resetRule = SettingsResetRule::none;
    // The page's tab, which its reset puts back among the hidden tabs when
    // the defaults hide it.
    std::optional<IslandTab> resetTab;

    QString shownTitle() const { return title.isEmpty() ? id : title; }
    bool listed() const { return sidebarPlace > 0; }
    bool enabled(const TarvioSettings& settings) const { return !shown || shown(settings); }
};

// Every page, in the enum's order.
const QList<SettingsPageDescriptor>& settingsPages();
const SettingsPageDescriptor& settingsPage(SettingsPage page);
// Exact, case-sensitive: nullptr for any other text.
const SettingsPageDescriptor* findSettingsPageDescriptor(const QString& id);

} // namespace tarvio
