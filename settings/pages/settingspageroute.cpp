#include "settings/pages/settingspageroute.h"

#include "settings/pages/settingspage.h"

#include <iterator>

namespace tarvio {

SettingsPageRoute SettingsPageRoute::resolve(const QString& id)
{
    // Canonically equivalent texts are equal (the Kelvin sign is a K);
    // nothing else is folded.
    const QString composed = id.normalized(QString::NormalizationForm_C);
    const SettingsPageDescriptor* page = findSettingsPageDescriptor(composed);
    if (!page)
        return {SettingsPageRouteKind::fallback, {}};
    if (page->route == SettingsPageRouteKind::extended)
        return {page->route, composed};
    return {page->route, {}};
}

QString routeName(SettingsPageRouteKind kind)
{
    static const char* const names[] = {
        "features", "general",    "appearance", "behavior",    "home",      "tabs",      "notifications",
        "captureAndFiles", "music", "timer",    "clipboard",   "files",     "tools",     "quickSearch",
        "parlo",    "weather",    "calendar",   "displays",    "ai",        "caffeine",  "battery",
        "spaces",   "lockScreen", "shortcuts",  "language",    "permissions", "privacy", "about",
        "fallback", "extended",
    };
    static_assert(std::size(names) == static_cast<size_t>(SettingsPageRouteKind::extended) + 1);
    return QString::fromLatin1(names[static_cast<int>(kind)]);
}

} // namespace tarvio
