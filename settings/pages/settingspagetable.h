#pragma once

#include "settings/pages/settingspage.h"

#include <QList>
#include <QString>
#include <optional>

namespace tarvio {

// One page as the sidebar and the header show it, or one card of the
// Features page. Texts are English
// and translated where they are shown; `color` names a system colour.
struct SettingsPageEntry {
    QString id;
    QString symbol;
    QString color;
    QString section; // upper-case group heading, empty for the first two pages
    QString detail;
    std::optional<QString> configurationPage; // set on Features cards only

    bool operator==(const SettingsPageEntry&) const = default;
};

// The 37 pages in table order (the enum's order), from their descriptors.
// Not grouped by section: the sidebar imposes its own order.
const QList<SettingsPageEntry>& settingsPageTable();
const SettingsPageEntry& settingsPageEntry(SettingsPage page);
// The first row with that id; nullptr for any other text.
const SettingsPageEntry* findSettingsPage(const QString& id);

QString settingsPageId(SettingsPage page);
// Exact, case-sensitive: "general" or "General " name no page.
std::optional<SettingsPage> settingsPageFromId(const QString& id);

// The page the window opens on.
inline constexpr SettingsPage kInitialSettingsPage = SettingsPage::features;

// Header and sidebar title of a page: its id unless its descriptor gives a
// shorter one ("Lock Screen"); any other text as it is. The window title
// keeps the full id.
QString settingsPageTitle(const QString& id);

// The dark-appearance value of a named system colour ("mint", "indigo"),
// "#RRGGBB"; grey for an unknown name.
QString systemColorHex(const QString& name);

// The AI connection page's preset provider, guessed once from the stored
// chat base address (the client's default address while none is stored).
QString guessAiProvider(const std::optional<QString>& storedBaseUrl);
inline constexpr auto kAiBaseUrlKey = "ai.baseURL";
inline constexpr auto kDefaultAiBaseUrl = "https://api.openai.com/v1";

} // namespace tarvio
