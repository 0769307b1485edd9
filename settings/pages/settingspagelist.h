#pragma once

// For the page folders only: each section's pages, which settingsPages()
// joins into the one list.
#include "settings/pages/featureswitches.h"
#include "settings/pages/settingspage.h"

#include <string_view>

namespace tarvio::settingspages {

// A row of the settings field table by name; a name the table lacks does
// not compile.
consteval const SettingsField* row(std::string_view name)
{
    const SettingsField* field = settingsField(name);
    if (!field)
        throw "not a row of the settings field table";
    return field;
}

QList<SettingsPageDescriptor> generalPages();
QList<SettingsPageDescriptor> notchPages();
QList<SettingsPageDescriptor> alertsPages();
QList<SettingsPageDescriptor> mediaPages();
QList<SettingsPageDescriptor> productivityPages();
QList<SettingsPageDescriptor> desktopPages();
QList<SettingsPageDescriptor> systemPages();
QList<SettingsPageDescriptor> tarvioPages();

} // namespace tarvio::settingspages
