#include "settings/pages/settingspage.h"

#include "model/alertsound.h"
#include "model/globalshortcut.h"
#include "settings/pages/featureswitches.h"
#include "settings/pages/settingspageroute.h"
#include "settings/pages/settingspagetable.h"
#include "settings/pages/settingsreset.h"
#include "settings/pages/settingssearch.h"
#include "settings/pages/settingssidebar.h"

#include <QSet>
#include <array>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace tarvio {
namespace {

// The page tables and rules as they stood before the pages had descriptors,
// keyed by title; the descriptors must give the same answers for every page
// these tables know.
namespace before {

struct PageRow {
    const char* id;
    const char* symbol;
    const char* color;
    const char* section;
    const char* detail;
};

const PageRow pageRows[] = {
    {"Features", "rectangle.stack.fill", "mint", "",
        "Enable your tools and open the settings for each feature."},
    {"General", "gearshape.fill", "gray", "", "Startup, language, menu bar and recovery controls."},
    {"Appearance", "paintbrush.fill", "purple", "NOTCH",
        "The notch's shape, size, material, color and motion."},
    {"Behavior", "cursorarrow.click.2", "blue", "NOTCH", "When the island opens, closes and hides."},
    {"Home", "square.grid.2x2.fill", "mint", "NOTCH",
        "Configure the Home tab in the notch: choose cards, order and columns."},
    {"Tabs", "switch.2", "blue", "NOTCH", "Enable or disable modules in the Tarvio Control Center."},
    {"Lock Screen & Privacy", "lock.display", "indigo", "NOTCH",
        "Lock your Mac and see when an app is using the camera."},
    {"Knock", "hand.tap.fill", "orange", "NOTCH", "Modifier taps for quick actions."},
    {"Notifications", "bell.badge.fill", "red", "ALERTS",
        "Choose which system events appear in the island."},
    {"Calls & messages", "phone.fill", "green", "ALERTS",
        "Incoming call controls and meeting duration."},
    {"Now playing", "music.note", "red", "MEDIA & INFORMATION",
        "Music and video from macOS Now Playing, right in your island."},
    {"Stocks", "chart.line.uptrend.xyaxis", "green", "MEDIA & INFORMATION",
        "Watchlists, market charts and price crossing alerts."},
    {"Weather", "cloud.sun.fill", "cyan", "MEDIA & INFORMATION",
        "Choose your city and temperature unit."},
    {"Calendar", "calendar", "red", "MEDIA & INFORMATION", "Upcoming events and Calendar access."},
    {"Activity", "chart.xyaxis.line", "pink", "PRODUCTIVITY",
        "Daily movement, typing, focus and screen time."},
    {"AI usage", "sparkles", "purple", "PRODUCTIVITY",
        "Usage reported by your connected AI provider."},
    {"Terminal", "terminal.fill", "green", "PRODUCTIVITY", "Your login shell inside the island."},
    {"Clipboard", "doc.on.doc.fill", "cyan", "PRODUCTIVITY",
        "Search, pin and reuse the text you copy."},
    {"Quick Search", "magnifyingglass", "blue", "PRODUCTIVITY",
        "Search engines and custom URL templates."},
    {"Timer", "timer", "orange", "PRODUCTIVITY", "Make time for one thing at a time."},
    {"Capture & files", "camera.viewfinder", "purple", "PRODUCTIVITY",
        "Open macOS capture tools and keep files close."},
    {"Parlo", "captions.bubble.fill", "purple", "PRODUCTIVITY",
        "A floating teleprompter for your script."},
    {"Pointer", "cursorarrow.rays", "pink", "DESKTOP", "Click ripples, halo, trails and spotlight."},
    {"Desktop pet", "pawprint.fill", "orange", "DESKTOP",
        "A walking companion at the bottom of your desktop."},
    {"Windows & spaces", "rectangle.split.2x1", "blue", "DESKTOP",
        "Arrange windows by dragging them to the notch or using keyboard shortcuts. See compact alerts when "
        "switching desktops."},
    {"Displays", "display", "blue", "SYSTEM", "Display placement, brightness and screen alerts."},
    {"Connections", "airpods", "blue", "SYSTEM",
        "Connected audio outputs and accessory battery alerts."},
    {"Battery", "battery.75percent", "green", "SYSTEM",
        "Battery level, charging and low-power alerts."},
    {"Caffeine", "cup.and.saucer.fill", "brown", "SYSTEM", "Keep your display awake while you work."},
    {"Permissions", "hand.raised.fill", "blue", "SYSTEM",
        "Allow access only for the features you use."},
    {"About", "info.circle.fill", "gray", "SYSTEM",
        "A little more possibility at the top of your Mac."},
    {"Files & notes", "shippingbox.fill", "cyan", "TARVIO", "A small home for files and ideas."},
    {"Quick tools", "plus.forwardslash.minus", "green", "TARVIO",
        "Everyday utilities without another window."},
    {"AI connection", "sparkles", "purple", "TARVIO",
        "Choose a provider, paste your key, and you are ready."},
    {"Keyboard shortcuts", "keyboard", "cyan", "SYSTEM",
        "Find every shortcut Tarvio currently supports."},
    {"Language", "globe", "cyan", "SYSTEM", "Tarvio speaks your language."},
    {"Privacy", "hand.raised.fill", "blue", "TARVIO", "Your data and connections, explained."},
};

const QList<SettingsSearchEntry>& searchEntries()
{
    static const QList<SettingsSearchEntry> entries = {
        {"Window Snap", "Windows & spaces", {"arrange windows", "halves", "corners", "thirds", "quarters"}},
        {"Updates", "About", {"automatic", "version", "update server"}},
        {"Incoming calls", "Calls & messages", {"answer", "decline", "facetime"}},
        {"Meeting activity", "Calls & messages", {"zoom", "teams", "slack", "discord", "call"}},
        {"Settings guide", "Features", {"tour", "tutorial"}},
        {"Modifier taps", "Knock", {"double tap", "triple tap", "control"}},
        {"Daily activity", "Activity", {"typing", "movement", "focus", "screen time"}},
        {"Pointer effects", "Pointer", {"halo", "trail", "ripple", "spotlight"}},
        {"Desktop companion", "Desktop pet", {"character", "walking", "pet"}},
        {"Font size", "Terminal", {"shell", "theme", "console"}},
        {"Daily token budget", "AI usage", {"tokens", "cost", "usage"}},
        {"Device connections", "Connections", {"headphones", "audio", "full charge"}},
        {"Watchlist", "Stocks", {"ticker", "price alerts", "market"}},
        {"Launch at login", "General", {"startup", "open on boot"}},
        {"Time format", "General", {"12 hour", "24 hour", "clock"}},
        {"Show in Dock", "Behavior", {"dock icon", "visibility"}},
        {"Greeting at startup", "General", {"welcome"}},
        {"Menu bar items", "General", {"status items", "status icons", "status bar"}},
        {"Restart if unresponsive", "General", {"recovery", "watchdog", "hang"}},
        {"Emergency quit shortcut", "General", {"recovery", "hotkey", "escape"}},
        {"Open on hover", "Behavior", {"cursor", "mouse"}},
        {"Top-edge hover to open", "Behavior", {"edge", "notch"}},
        {"Hover delay", "Behavior", {"hover", "dwell"}},
        {"Close when cursor leaves", "Behavior", {"close on exit"}},
        {"Close delay", "Behavior", {"dismiss delay"}},
        {"Idle timeout", "Behavior", {"never", "pointer", "collapse"}},
        {"Quick actions", "General", {"command palette", "keyboard shortcut"}},
        {"Settings", "General", {"shortcut", "hotkey"}},
        {"Show on", "Displays", {"display", "monitor"}},
        {"Hide in full screen", "Behavior", {"fullscreen"}},
        {"Reveal on hover in full screen", "Behavior", {"fullscreen hover"}},
        {"Island shape", "Appearance", {"floating pill", "notch"}},
        {"Liquid Touch", "Appearance", {"glass", "transparency", "material"}},
        {"Clock on closed pill", "Appearance", {"time", "date"}},
        {"Custom fill", "Appearance", {"color", "gradient", "opacity"}},
        {"Require Double-Click", "Behavior", {"double click", "mouse"}},
        {"Reduce motion", "Appearance", {"animation"}},
        {"Font", "Appearance", {"typography"}},
        {"Text size", "Appearance", {"font size"}},
        {"Default tab", "Behavior", {"open tab"}},
        {"Panel width", "Appearance", {"window width"}},
        {"Panel height", "Appearance", {"window height"}},
        {"Panel sizing", "Appearance", {"dynamic", "static", "content height"}},
        {"Idle pill scale", "Appearance", {"notch", "compact", "size"}},
        {"Vertical offset", "Appearance", {"notch", "height", "position"}},
        {"Maximum height", "Appearance", {"dynamic height", "panel"}},
        {"Accent color", "Appearance", {"colour", "theme"}},
        {"Columns", "Home", {"grid"}},
        {"Card width", "Home", {"widget width"}},
        {"Card height", "Home", {"widget height"}},
        {"Home widgets", "Home", {"media", "weather", "calendar", "camera", "battery", "volume", "focus"}},
        {"Weather city", "Home", {"location", "forecast", "town", "weather"}},
        {"Temperature unit", "Home", {"celsius", "fahrenheit", "weather"}},
        {"Media", "Tabs", {"music", "now playing"}},
        {"Focus", "Tabs", {"timer", "pomodoro"}},
        {"Clipboard", "Tabs", {"history"}},
        {"Shelf", "Tabs", {"files"}},
        {"Notes", "Tabs", {"quick notes"}},
        {"AI", "Tabs", {"assistant"}},
        {"Calculator", "Tabs", {"tools"}},
        {"Quick settings", "Tabs", {"system controls"}},
        {"Quick Search", "Quick Search", {"web search", "search engine", "url template"}},
        {"Parlo", "Parlo", {"teleprompter", "script", "scroll speed"}},
        {"Calendar access", "Calendar", {"events", "source"}},
        {"Calendar alerts", "Calendar", {"meeting", "preview", "fullscreen"}},
        {"Brightness", "Displays", {"monitor", "display"}},
        {"Packages", "Tabs", {"installer"}},
        {"Alert duration", "Notifications", {"notification time", "banner duration"}},
        {"Alert sounds", "Notifications", {"timer sound", "notification sound", "alarm", "custom sound"}},
        {"Volume in island", "Notifications", {"volume hud", "sound overlay"}},
        {"Volume preview", "Notifications", {"sound test"}},
        {"Low battery alerts", "Notifications", {"battery warning"}},
        {"Power connection alerts", "Notifications", {"charger", "charging"}},
        {"Camera use alerts", "Notifications", {"camera guard", "webcam"}},
        {"Caps Lock HUD", "Notifications", {"keyboard", "uppercase"}},
        {"Space change alerts", "Windows & spaces", {"desktop switch", "spaces", "fullscreen app"}},
        {"Face Unlock", "Lock Screen & Privacy", {"face id", "webcam unlock", "unlock with face"}},
        {"Camera Guard", "Lock Screen & Privacy", {"camera in use", "privacy indicator", "someone watching"}},
        {"Touch ID", "Lock Screen & Privacy", {"biometric authentication", "fingerprint"}},
        {"Lock screen", "Lock Screen & Privacy", {"lock mac", "screen lock"}},
        {"Unlock island", "Lock Screen & Privacy", {"unlock alert", "lock screen notification"}},
        {"Lock sound", "Lock Screen & Privacy", {"lock alert", "sound"}},
        {"Unlock sound", "Lock Screen & Privacy", {"unlock alert", "sound"}},
        {"Keyboard shortcuts", "Keyboard shortcuts", {"hotkey", "key bindings", "command key"}},
        {"Screenshot", "Capture & files", {"screen capture", "mac screenshot"}},
        {"Screen recording", "Capture & files", {"video capture"}},
        {"File shelf", "Capture & files", {"shelf", "files"}},
        {"Download complete", "Capture & files", {"download notification"}},
        {"App install from disk image", "Capture & files", {"dmg", "installer"}},
        {"Automatic detection", "Now playing", {"media detection", "music", "video"}},
        {"Show artwork", "Now playing", {"album cover", "thumbnail"}},
        {"Ambient artwork", "Now playing", {"background"}},
        {"Synced lyrics", "Now playing", {"lyrics"}},
        {"Now playing on the island", "Now playing", {"mini player", "live activity"}},
        {"Preview on hover", "Now playing", {"player preview"}},
        {"Hide when paused", "Now playing", {"pause"}},
        {"Long-form controls", "Now playing", {"podcast", "skip 15 seconds"}},
        {"Music around you", "Now playing", {"shazam", "identify song", "recognition", "acrcloud"}},
        {"ACRCloud project host", "Now playing", {"recognition host", "music recognition"}},
        {"Access key", "Now playing", {"acrcloud key"}},
        {"Access secret", "Now playing", {"acrcloud secret"}},
        {"Focus timer", "Timer", {"pomodoro", "countdown"}},
        {"Play a sound when finished", "Timer", {"timer sound", "alarm"}},
        {"Duration", "Timer", {"default timer", "minutes"}},
        {"Quick start", "Timer", {"one minute", "five minutes", "start timer"}},
        {"Focus", "Timer", {"work interval", "pomodoro work"}},
        {"Break", "Timer", {"short break", "pomodoro break"}},
        {"Long break", "Timer", {"rest interval"}},
        {"Long break every", "Timer", {"session interval"}},
        {"Pomodoro statistics", "Timer", {"streak", "sessions", "focus history"}},
        {"Record clipboard history", "Clipboard", {"clipboard enabled"}},
        {"History limit", "Clipboard", {"clipboard size"}},
        {"Clear unpinned clips", "Clipboard", {"delete clipboard"}},
        {"Quick notes", "Files & notes", {"notes"}},
        {"Calculator", "Quick tools", {"arithmetic"}},
        {"AI connection", "AI connection", {"provider", "api key", "model", "endpoint", "base url"}},
        {"Caffeine", "Caffeine", {"keep awake", "prevent sleep", "display sleep"}},
        {"Low battery threshold", "Battery", {"battery percent"}},
        {"Full charge alert", "Battery", {"100 percent", "fully charged"}},
        {"Ready to unplug at", "Battery", {"charge limit", "unplug threshold"}},
        {"Screen glow", "Battery", {"charging", "charger", "green", "screen edges"}},
        {"Language", "Language", {"interface language", "locale", "translation"}},
        {"Permission guide", "Permissions", {"access"}},
        {"Check permissions", "Permissions", {"refresh", "retry", "status"}},
        {"Accessibility", "Permissions", {"keyboard cleaning"}},
        {"Microphone", "Permissions", {"song recognition permission"}},
        {"Camera permissions", "Permissions", {"system settings camera"}},
        {"Clipboard & notes", "Privacy", {"local storage", "privacy"}},
        {"API key", "Privacy", {"keychain", "credentials"}},
        {"About Tarvio", "About", {"version", "build", "developer"}},
    };
    return entries;
}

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

const QStringList neverListedPages = {"Files & notes", "Quick tools", "AI connection",
                                      "Keyboard shortcuts", "Language", "Privacy"};

const QStringList pageOrder = {
    "Features",    "General",         "Appearance", "Behavior",         "Home",       "Tabs",
    "Knock",       "Lock Screen & Privacy", "Notifications", "Calls & messages", "Now playing", "Weather",
    "Calendar",    "Stocks",          "Clipboard",  "Quick Search",     "Timer",      "Capture & files",
    "Activity",    "AI usage",        "Terminal",   "Parlo",            "Windows & spaces", "Pointer",
    "Desktop pet", "Displays",        "Battery",    "Connections",      "Caffeine",   "Permissions",
    "About",
    };

bool isPageEnabled(const QString& id, const TarvioSettings& s)
{
    const ExtraPreferences& e = s.extra;
    const auto tabShown = [&s](IslandTab tab) { return !s.hiddenTabs.contains(rawValue(tab)); };
    if (id == QLatin1String("Knock"))
        return e.knockEnabled;
    if (id == QLatin1String("Lock Screen & Privacy"))
        return s.lockScreenIslands || s.lockScreenPhotos;
    if (id == QLatin1String("Calls & messages"))
        return e.incomingCalls || e.meetingActivity;
    if (id == QLatin1String("Now playing"))
        return s.mediaDetection;
    if (id == QLatin1String("Weather"))
        return homeWidgetOn(s, HomeWidget::weather);
    if (id == QLatin1String("Calendar"))
        return homeWidgetOn(s, HomeWidget::calendar);
    if (id == QLatin1String("Clipboard"))
        return s.clipboardEnabled;
    if (id == QLatin1String("Timer"))
        return tabShown(IslandTab::focus);
    if (id == QLatin1String("Quick Search"))
        return tabShown(IslandTab::quickSearch);
    if (id == QLatin1String("Stocks"))
        return tabShown(IslandTab::stocks);
    if (id == QLatin1String("Activity"))
        return e.activityEnabled;
    if (id == QLatin1String("AI usage"))
        return tabShown(IslandTab::usage);
    if (id == QLatin1String("Terminal"))
        return tabShown(IslandTab::terminal);
    if (id == QLatin1String("Parlo"))
        return tabShown(IslandTab::parlo);
    if (id == QLatin1String("Windows & spaces"))
        return e.windowSnap || e.windowSnapKeyboard || s.spaceChangeAlerts;
    if (id == QLatin1String("Pointer"))
        return pointerEffectsOn(s);
    if (id == QLatin1String("Desktop pet"))
        return e.desktopPet;
    if (id == QLatin1String("Connections"))
        return e.connectionAlerts;
    return true;
}

const std::map<QString, QStringList>& resetKeys()
{
    static const std::map<QString, QStringList> table = {
        {QStringLiteral("General"), {"greeting", "language", "timeFormat", "menuBarTabs", "automaticRestartOnHang", "emergencyQuitShortcut", "globalShortcuts"}},
        {QStringLiteral("Appearance"), {"accent", "panelWidth", "panelHeight", "dynamicHeight", "idlePillScale", "closedHeightAdjustment", "verticalOffset", "liquidTouch", "panelTransparency", "edgeHighlight", "systemLiquidGlass", "liquidGlassPreset", "monochromeGlass", "monochromeUI", "closedPillClock", "customPanelFill", "customPanelFillColor", "customPanelFillStyle", "customPanelFillColor2", "customPanelFillOpacity", "customPanelFillAngle", "customPanelBottomShade", "customIslandFill", "customIslandFillColor", "customIslandFillStyle", "customIslandFillColor2", "customIslandFillOpacity", "customIslandFillAngle", "customIslandBottomShade", "textScale", "fontStyle", "reduceMotion", "animationFeel", "animationSpeed", "customSprings", "openResponse", "openDamping", "closeResponse", "closeDamping", "hoverResponse", "hoverDamping", "contentResponse", "contentDamping", "hideHardwareNotch"}},
        {QStringLiteral("Behavior"), {"closeOnMouseExit", "hoverCloseDelay", "hoverOpenDelay", "requireDoubleClick", "idleTimeoutSeconds", "hideInFullscreen", "revealInFullscreen", "fullscreenHideMode", "hideDuringScreenCapture", "hideDuringScreenMirroring", "hideWhenMenuOverlaps", "swipeToOpen", "fileDropPreview", "hideUntilHover", "minimalInterface", "minimalScale", "minimalTabs", "openOnHover", "openOnTopEdgeHover", "showInDock"}},
        {QStringLiteral("Home"), {"homeWidgetOrder", "homeWidgetSizes", "homeColumns", "homeCardWidth", "homeCardHeight", "homeMusic", "homeFocus", "homeVolume"}},
        {QStringLiteral("Tabs"), {"hiddenTabs", "defaultTab", "shortcutSelection"}},
        {QStringLiteral("Lock Screen & Privacy"), {"lockScreenIslands", "lockScreenPhotos", "lockScreenSoundOnLock", "lockScreenSoundOnUnlock", "cameraAlerts"}},
        {QStringLiteral("Notifications"), {"showVolumeHUD", "showBrightnessHUD", "capsLockHUD", "downloadAlerts", "caffeineAlerts", "bannerDuration", "alertSounds", "spaceChangeAlerts", "batteryAlerts", "chargingAlerts", "fullChargeAlerts", "diskInstallAlerts", "cameraAlerts"}},
        {QStringLiteral("Now playing"), {"mediaDetection", "showArtwork", "ambientArtwork", "syncedLyrics", "longMediaControls", "mediaActivity", "mediaPreviewOnHover", "hidePausedMedia"}},
        {QStringLiteral("Timer"), {"timerDurationMinutes", "timerSound", "pomodoroWork", "pomodoroBreak", "pomodoroLongBreak", "pomodoroLongBreakEvery", "pomodoroCharacter", "lookAwayRemindersEnabled", "lookAwayReminderMinutes", "standRemindersEnabled", "standReminderMinutes", "waterRemindersEnabled", "waterReminderMinutes"}},
        {QStringLiteral("Clipboard"), {"clipboardEnabled", "clipboardLimit", "clipboardRetentionDays", "clipboardOCR"}},
        {QStringLiteral("Displays"), {"placement", "displayID"}},
        {QStringLiteral("Battery"), {"batteryAlerts", "fullChargeAlerts", "chargingAlerts", "batteryScreenGlow", "batteryThreshold", "fullChargeThreshold"}},
        {QStringLiteral("Windows & spaces"), {"spaceChangeAlerts"}},
        {QStringLiteral("Capture & files"), {"diskInstallAlerts"}},
        {QStringLiteral("Keyboard shortcuts"), {"globalShortcuts"}},
        {QStringLiteral("Language"), {"language"}},
    };
    return table;
}

using json = nlohmann::json;

// Copies `key` from one object into another; a key `from` lacks is removed.
void copyKey(const json& from, json& to, const std::string& key)
{
    const auto it = from.find(key);
    if (it != from.end())
        to[key] = *it;
    else
        to.erase(key);
}

json objectAt(const json& obj, const char* key)
{
    const auto it = obj.find(key);
    return it != obj.end() && it->is_object() ? *it : json::object();
}

json listAt(const json& obj, const char* key)
{
    const auto it = obj.find(key);
    return it != obj.end() && it->is_array() ? *it : json::array();
}

// The three window-snap and two Space hot keys, in action order.
QStringList windowActions()
{
    QStringList raw;
    for (GlobalShortcutAction action : allGlobalShortcutActions())
        if (isWindowSnap(action) || action == GlobalShortcutAction::previousSpace ||
            action == GlobalShortcutAction::nextSpace)
            raw.append(rawValue(action));
    return raw;
}

// A round trip through the JSON text, as the stored record takes it.
json encodedObject(const TarvioSettings& settings)
{
    return json::parse(settings.toJson().dump());
}


TarvioSettings restore(const QString& page, const TarvioSettings& current)
{
    json object = encodedObject(current);
    const json defaults = encodedObject(TarvioSettings());

    if (const auto it = resetKeys().find(page); it != resetKeys().end())
        for (const QString& key : it->second)
            copyKey(defaults, object, key.toStdString());

    if (page == QLatin1String("General")) {
        // Every hot key back to its default but the window ones, which keep
        // the user's bindings.
        json bindings = objectAt(object, "globalShortcuts");
        const json userBindings = objectAt(encodedObject(current), "globalShortcuts");
        for (const QString& action : windowActions())
            copyKey(userBindings, bindings, action.toStdString());
        object["globalShortcuts"] = bindings;
    }
    // Windows & spaces resets only its Space-change switch, Timer only its
    // thirteen fields (no hot key, sound or Pomodoro switch).
    if (const auto it = ExtraPreferences::pageKeys().find(page); it != ExtraPreferences::pageKeys().end()
        && page != QLatin1String("Windows & spaces") && page != QLatin1String("Timer")) {
        json extra = objectAt(object, "extra");
        const json defaultExtra = objectAt(defaults, "extra");
        for (const QString& key : it->second)
            copyKey(defaultExtra, extra, key.toStdString());
        object["extra"] = extra;
    }
    if (page == QLatin1String("AI usage") || page == QLatin1String("Terminal")) {
        const std::string tab =
            rawValue(page == QLatin1String("Terminal") ? IslandTab::terminal : IslandTab::usage).toStdString();
        json hidden = json::array();
        for (const json& entry : listAt(object, "hiddenTabs"))
            if (!(entry.is_string() && entry.get<std::string>() == tab))
                hidden.push_back(entry);
        for (const json& entry : listAt(defaults, "hiddenTabs"))
            if (entry.is_string() && entry.get<std::string>() == tab) {
                hidden.push_back(tab);
                break;
            }
        object["hiddenTabs"] = hidden;
    }
    return TarvioSettings::fromJson(json::parse(object.dump()));
}

} // namespace before

QStringList oldIds()
{
    QStringList ids;
    for (const before::PageRow& row : before::pageRows)
        ids.append(QString::fromUtf8(row.id));
    return ids;
}

// Records that tell the pages' feature tests and resets apart: the defaults,
// every flag and number moved at once, a few lists the tests read and, with
// `eachFlag`, each flag of the record and of `extra` turned over on its own.
QList<TarvioSettings> probeRecords(bool eachFlag)
{
    QList<TarvioSettings> records{TarvioSettings()};
    TarvioSettings everything;
    for (const SettingsField& field : settingsFields) {
        if (field.kind == SettingsFieldKind::Flag) {
            const auto flip = [&](TarvioSettings& s) {
                std::visit(
                    [&](auto member) {
                        using M = decltype(member);
                        if constexpr (std::is_same_v<M, bool TarvioSettings::*>)
                            s.*member = !(s.*member);
                        else if constexpr (std::is_same_v<M, bool ExtraPreferences::*>)
                            s.extra.*member = !(s.extra.*member);
                    },
                    field.member);
            };
            flip(everything);
            if (eachFlag) {
                TarvioSettings one;
                flip(one);
                records.append(one);
            }
        } else if (field.kind == SettingsFieldKind::Number) {
            std::visit(
                [&](auto member) {
                    using M = decltype(member);
                    double* value = nullptr;
                    if constexpr (std::is_same_v<M, double TarvioSettings::*>)
                        value = &(everything.*member);
                    else if constexpr (std::is_same_v<M, double ExtraPreferences::*>)
                        value = &(everything.extra.*member);
                    if (value && field.bounds.limited)
                        *value = *value == field.bounds.min ? field.bounds.max : field.bounds.min;
                    else if (value)
                        *value += 10;
                },
                field.member);
        }
    }
    for (GlobalShortcutAction a : allGlobalShortcutActions()) {
        GlobalShortcutBinding b = defaultBinding(a);
        b.enabled = !b.enabled;
        b.keyCode = 40;
        everything.globalShortcuts[rawValue(a)] = b;
    }
    for (AlertSoundCategory c : allAlertSoundCategories())
        everything.alertSounds[rawValue(c)] = QStringLiteral("Tink");
    everything.language = QStringLiteral("de");
    everything.hiddenTabs = {QStringLiteral("Terminal"), QStringLiteral("Activity"), QStringLiteral("AI usage")};
    everything.extra.pointerTrail = QStringLiteral("Comet");
    records.append(everything);

    TarvioSettings noTabs;
    for (IslandTab tab : allIslandTabs())
        noTabs.hiddenTabs.append(rawValue(tab));
    noTabs.homeWidgetOrder.clear();
    records.append(noTabs);
    TarvioSettings allTabs;
    allTabs.hiddenTabs.clear();
    allTabs.homeWidgetOrder = {QStringLiteral("weather"), QStringLiteral("calendar")};
    records.append(allTabs);
    return records;
}

TEST(SettingsPageDescriptors, OneDescriptorPerPageInEnumOrder)
{
    const auto& pages = settingsPages();
    ASSERT_EQ(pages.size(), settingsPageTable().size());
    QSet<QString> ids;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const auto page = static_cast<SettingsPage>(i);
        EXPECT_EQ(settingsPage(page).page, page);
        EXPECT_EQ(findSettingsPageDescriptor(pages[i].id), &pages[i]) << pages[i].id.toStdString();
        EXPECT_FALSE(pages[i].id.isEmpty());
        ids.insert(pages[i].id);
    }
    EXPECT_EQ(ids.size(), pages.size());
    EXPECT_EQ(findSettingsPageDescriptor(QStringLiteral("general")), nullptr);
    EXPECT_EQ(findSettingsPageDescriptor(QString()), nullptr);
}

TEST(SettingsPageDescriptors, RanksAndPlacesRunWithoutGapsOrTwins)
{
    // A page added with a rank or a place already taken, or one too far,
    // would move other pages' results or rows.
    std::set<int> ranks;
    std::set<int> places;
    int terms = 0;
    int listed = 0;
    for (const SettingsPageDescriptor& page : settingsPages()) {
        for (const SettingsSearchTerm& term : page.search) {
            ranks.insert(term.rank);
            ++terms;
        }
        if (page.listed()) {
            places.insert(page.sidebarPlace);
            ++listed;
        }
        // A field named twice on one page is a copy slip.
        EXPECT_EQ(QSet<const SettingsField*>(page.resetFields.begin(), page.resetFields.end()).size(),
                  page.resetFields.size())
            << page.id.toStdString();
    }
    ASSERT_EQ(int(ranks.size()), terms);
    EXPECT_EQ(*ranks.begin(), 1);
    EXPECT_EQ(*ranks.rbegin(), terms);
    ASSERT_EQ(int(places.size()), listed);
    EXPECT_EQ(*places.begin(), 1);
    EXPECT_EQ(*places.rbegin(), listed);
}

TEST(SettingsPageDescriptors, RowsTitlesAndRoutesAsBefore)
{
    std::map<QString, SettingsPageRouteKind> oldRoutes;
    for (const char* page : before::kExtendedPages)
        oldRoutes[QString::fromUtf8(page)] = SettingsPageRouteKind::extended;
    for (const auto& [page, kind] : before::kOwnPages)
        oldRoutes[QString::fromUtf8(page)] = kind;

    int index = 0;
    for (const before::PageRow& row : before::pageRows) {
        const QString id = QString::fromUtf8(row.id);
        SCOPED_TRACE(row.id);
        const SettingsPageEntry* entry = findSettingsPage(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry, &settingsPageTable().at(index++));
        EXPECT_EQ(*entry, (SettingsPageEntry{id, QString::fromUtf8(row.symbol), QString::fromUtf8(row.color),
                                             QString::fromUtf8(row.section), QString::fromUtf8(row.detail),
                                             std::nullopt}));
        EXPECT_EQ(settingsPageTitle(id),
                  id == QLatin1String("Lock Screen & Privacy") ? QStringLiteral("Lock Screen") : id);

        const SettingsPageRoute route = SettingsPageRoute::resolve(id);
        EXPECT_EQ(route.kind, oldRoutes.at(id));
        EXPECT_EQ(route.extendedPage, route.kind == SettingsPageRouteKind::extended ? id : QString());
    }
    EXPECT_EQ(settingsPageTitle(QStringLiteral("No such page")), QStringLiteral("No such page"));
}

TEST(SettingsPageDescriptors, SearchIndexAsBefore)
{
    const QStringList known = oldIds();
    QList<SettingsSearchEntry> onOldPages;
    for (const SettingsSearchEntry& entry : SettingsSearchIndex::entries())
        if (known.contains(entry.page))
            onOldPages.append(entry);
    ASSERT_EQ(onOldPages.size(), before::searchEntries().size());
    for (qsizetype i = 0; i < onOldPages.size(); ++i)
        EXPECT_EQ(onOldPages[i], before::searchEntries()[i]) << "rank " << i + 1;
}

TEST(SettingsPageDescriptors, SidebarAsBefore)
{
    const QStringList known = oldIds();
    const auto oldOnes = [&](const QStringList& ids) {
        QStringList out;
        for (const QString& id : ids)
            if (known.contains(id))
                out.append(id);
        return out;
    };
    EXPECT_EQ(oldOnes(sidebar::pageOrder()), before::pageOrder);
    EXPECT_EQ(oldOnes(sidebar::neverListedPages()), before::neverListedPages);

    const QList<TarvioSettings> records = probeRecords(true);
    for (qsizetype r = 0; r < records.size(); ++r) {
        for (const QString& id : known + QStringList{QStringLiteral("knock"), QString()})
            EXPECT_EQ(sidebar::isPageEnabled(id, records[r]), before::isPageEnabled(id, records[r]))
                << id.toStdString() << " in record " << r;
        for (bool showAll : {false, true}) {
            QStringList expected;
            for (const QString& id : before::pageOrder)
                if (showAll || before::isPageEnabled(id, records[r]))
                    expected.append(id);
            QStringList listed;
            for (const SettingsPageEntry& page : sidebar::pages(records[r], showAll))
                listed.append(page.id);
            EXPECT_EQ(oldOnes(listed), expected) << "record " << r << (showAll ? ", all shown" : "");
        }
    }
}

TEST(SettingsPageDescriptors, ResetAsBefore)
{
    EXPECT_EQ(SettingsReset::keys(), before::resetKeys());
    // The `extra` reset fields are the extra record's page keys, but for
    // Windows & spaces, whose reset keeps snapping and the Space names, and
    // Timer, whose reset keeps both Pomodoro switches.
    std::map<QString, QStringList> extraKeys;
    for (const SettingsPageDescriptor& page : settingsPages())
        for (const SettingsField* field : page.resetFields)
            if (field->inExtra())
                extraKeys[page.id].append(QString::fromLatin1(field->key.data(), qsizetype(field->key.size())));
    std::map<QString, QStringList> expectedExtra = ExtraPreferences::pageKeys();
    expectedExtra.erase(QStringLiteral("Windows & spaces"));
    expectedExtra.erase(QStringLiteral("Timer"));
    EXPECT_EQ(extraKeys, expectedExtra);

    const QList<TarvioSettings> records = probeRecords(false);
    for (const QString& id : oldIds() + QStringList{QString(), QStringLiteral("nope"), QStringLiteral("timer")}) {
        EXPECT_EQ(SettingsReset::hasResettableKeys(id),
                  before::resetKeys().count(id) > 0 || ExtraPreferences::pageKeys().count(id) > 0)
            << id.toStdString();
        for (qsizetype r = 0; r < records.size(); ++r)
            EXPECT_EQ(SettingsReset::restore(id, records[r]), before::restore(id, records[r]))
                << id.toStdString() << " in record " << r;
    }
}

} // namespace
} // namespace tarvio
