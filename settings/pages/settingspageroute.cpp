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

QString routeView(const SettingsPageRoute& route)
{
    using K = SettingsPageRouteKind;
    switch (route.shownPage()) {
    case K::features: return QStringLiteral("FeaturesPage.qml");
    case K::general: return QStringLiteral("GeneralPage.qml");
    case K::appearance: return QStringLiteral("AppearancePage.qml");
    case K::behavior: return QStringLiteral("BehaviorPage.qml");
    case K::home: return QStringLiteral("HomePage.qml");
    case K::tabs: return QStringLiteral("TabsPage.qml");
    case K::language: return QStringLiteral("LanguagePage.qml");
    case K::spaces: return QStringLiteral("WindowsSpacesPage.qml");
    case K::about: return QStringLiteral("AboutPage.qml");
    case K::privacy: return QStringLiteral("PrivacyPage.qml");
    case K::shortcuts: return QStringLiteral("KeyboardShortcutsPage.qml");
    case K::notifications: return QStringLiteral("NotificationsPage.qml");
    case K::battery: return QStringLiteral("BatteryPage.qml");
    case K::permissions: return QStringLiteral("PermissionsPage.qml");
    case K::lockScreen: return QStringLiteral("LockScreenPage.qml");
    case K::captureAndFiles: return QStringLiteral("CaptureFilesPage.qml");
    case K::music: return QStringLiteral("NowPlayingPage.qml");
    case K::timer: return QStringLiteral("TimerPage.qml");
    case K::clipboard: return QStringLiteral("ClipboardPage.qml");
    case K::files: return QStringLiteral("FilesNotesPage.qml");
    case K::tools: return QStringLiteral("QuickToolsPage.qml");
    case K::parlo: return QStringLiteral("ParloPage.qml");
    case K::weather: return QStringLiteral("WeatherPage.qml");
    case K::calendar: return QStringLiteral("CalendarPage.qml");
    case K::displays: return QStringLiteral("DisplaysPage.qml");
    case K::ai: return QStringLiteral("AIConnectionPage.qml");
    case K::caffeine: return QStringLiteral("CaffeinePage.qml");
    // The tools area's custom-engine editor.
    case K::quickSearch: return QStringLiteral("qrc:/qt/qml/Tarvio/Tools/QuickSearchSettingsContent.qml");
    case K::extended:
        // The five secondary features share one view; the hosted pages
        // show their area's own.
        for (const char* page : {"Knock", "Activity", "Terminal", "Pointer", "Desktop pet"})
            if (route.extendedPage == QLatin1String(page))
                return QStringLiteral("ExtendedSettingsView.qml");
        if (route.extendedPage == QLatin1String("AI usage"))
            return QStringLiteral("AIUsageSettings.qml");
        if (route.extendedPage == QLatin1String("Calls & messages"))
            return QStringLiteral("qrc:/qt/qml/Tarvio/Calls/CallsSettings.qml");
        if (route.extendedPage == QLatin1String("Connections"))
            return QStringLiteral("qrc:/qt/qml/Tarvio/System/ConnectionSettings.qml");
        if (route.extendedPage == QLatin1String("Stocks"))
            return QStringLiteral("qrc:/qt/qml/Tarvio/Info/StocksSettings.qml");
        return {};
    default: return {};
    }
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
