#include "settings/pages/settingspageroute.h"

#include <array>
#include <utility>

namespace tarvio {

namespace {

using K = SettingsPageRouteKind;

constexpr std::array<const char*, 9> kExtendedPages = {
    "Knock", "Activity", "Terminal", "Pointer", "Desktop pet", "AI usage", "Connections", "Stocks", "Calls & messages",
};

constexpr std::array<std::pair<const char*, K>, 28> kOwnPages = {{
    {"Features", K::features},
    {"General", K::general},
    {"Appearance", K::appearance},
    {"Behavior", K::behavior},
    {"Home", K::home},
    {"Tabs", K::tabs},
    {"Notifications", K::notifications},
    {"Capture & files", K::captureAndFiles},
    {"Now playing", K::music},
    {"Timer", K::timer},
    {"Clipboard", K::clipboard},
    {"Files & notes", K::files},
    {"Quick tools", K::tools},
    {"Quick Search", K::quickSearch},
    {"Parlo", K::parlo},
    {"Weather", K::weather},
    {"Calendar", K::calendar},
    {"Displays", K::displays},
    {"AI connection", K::ai},
    {"Caffeine", K::caffeine},
    {"Battery", K::battery},
    {"Windows & spaces", K::spaces},
    {"Lock Screen & Privacy", K::lockScreen},
    {"Keyboard shortcuts", K::shortcuts},
    {"Language", K::language},
    {"Permissions", K::permissions},
    {"Privacy", K::privacy},
    {"About", K::about},
}};

} // namespace

SettingsPageRoute SettingsPageRoute::resolve(const QString& id)
{
    // Canonically equivalent texts are equal (the Kelvin sign is a K);
    // nothing else is folded.
    const QString composed = id.normalized(QString::NormalizationForm_C);
    for (const char* page : kExtendedPages)
        if (composed == QString::fromUtf8(page))
            return {K::extended, composed};
    for (const auto& [page, kind] : kOwnPages)
        if (composed == QString::fromUtf8(page))
            return {kind, {}};
    return {K::fallback, {}};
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
    return QString::fromLatin1(names[static_cast<int>(kind)]);
}

} // namespace tarvio
