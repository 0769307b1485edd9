#include "settings/pages/settingsreset.h"

#include "model/alertsound.h"
#include "model/globalshortcut.h"
#include "model/islandtab.h"

#include <nlohmann/json.hpp>

namespace tarvio {

namespace {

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

} // namespace

const std::map<QString, QStringList>& SettingsReset::keys()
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

bool SettingsReset::hasResettableKeys(const QString& page)
{
    return keys().count(page) > 0 || ExtraPreferences::pageKeys().count(page) > 0;
}

TarvioSettings SettingsReset::restore(const QString& page, const TarvioSettings& current)
{
    json object = encodedObject(current);
    const json defaults = encodedObject(TarvioSettings());

    if (const auto it = keys().find(page); it != keys().end())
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
    if (page == QLatin1String("Windows & spaces")) {
        json bindings = objectAt(object, "globalShortcuts");
        const json defaultBindings = objectAt(defaults, "globalShortcuts");
        for (const QString& action : windowActions())
            copyKey(defaultBindings, bindings, action.toStdString());
        object["globalShortcuts"] = bindings;
    }
    if (page == QLatin1String("Timer")) {
        json bindings = objectAt(object, "globalShortcuts");
        const auto defaultBindings = defaults.find("globalShortcuts");
        const std::string pomodoro = rawValue(GlobalShortcutAction::pomodoro).toStdString();
        if (defaultBindings != defaults.end() && defaultBindings->is_object())
            copyKey(*defaultBindings, bindings, pomodoro);
        else
            bindings.erase(pomodoro);
        object["globalShortcuts"] = bindings;
        json sounds = objectAt(object, "alertSounds");
        sounds[rawValue(AlertSoundCategory::timers).toStdString()] = "Glass";
        object["alertSounds"] = sounds;
    }
    if (const auto it = ExtraPreferences::pageKeys().find(page); it != ExtraPreferences::pageKeys().end()) {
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

std::optional<TarvioSettings> SettingsReset::tryRestore(const QString& page, const TarvioSettings& current,
                                                        QString* error)
{
    try {
        return restore(page, current);
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

} // namespace tarvio
