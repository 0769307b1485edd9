#pragma once

// The one list of settings fields: every field of TarvioSettings and of its
// `extra` record, with its JSON key, its kind and the bounds that decoding
// and every write enforce. JSON coding, the write path's normalisation, the
// quick-settings tiles and the settings window's rows all go through it.
#include "model/tarviosettings.h"
#include "platform/base/saturating.h"

#include <QVariant>

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tarvio {

enum class SettingsFieldKind {
    Flag,          // bool
    Number,        // double
    Whole,         // qint64
    DisplayNumber, // quint32
    Text,          // QString
    TextList,      // QStringList
    IdList,        // QList<QUuid>
    TextMap,       // std::map<QString, QString>
    CardSizes,     // HomeWidgetSizeMap
    Shortcuts,     // GlobalShortcutMap
    SnapDisplays,  // WindowSnapDisplayMap
    Record,        // ExtraPreferences
};

// Where the field lives: a member of the settings record or of its `extra`.
using SettingsMember = std::variant<
    bool TarvioSettings::*, double TarvioSettings::*, qint64 TarvioSettings::*, quint32 TarvioSettings::*,
    QString TarvioSettings::*, QStringList TarvioSettings::*, QList<QUuid> TarvioSettings::*,
    std::map<QString, QString> TarvioSettings::*, HomeWidgetSizeMap TarvioSettings::*,
    GlobalShortcutMap TarvioSettings::*, ExtraPreferences TarvioSettings::*, bool ExtraPreferences::*,
    double ExtraPreferences::*, QString ExtraPreferences::*, WindowSnapDisplayMap ExtraPreferences::*,
    std::map<QString, QString> ExtraPreferences::*>;

// What a number may hold. A limited number that is not finite takes its
// default; any other is kept within [min, max]. An unlimited one is stored
// as it comes.
struct SettingsBounds {
    bool limited = false;
    double min = 0;
    double max = 0;
};

// The slider a settings page offers; its range may be narrower than the
// bounds. No slider when step is 0.
struct SettingsSlider {
    double min = 0;
    double max = 0;
    double step = 0;
};

struct SettingsField {
    std::string_view name; // "verticalOffset"; fields of `extra` as "extra.movementGoal"
    std::string_view key;  // member name in its record's JSON object
    SettingsFieldKind kind;
    SettingsMember member;
    SettingsBounds bounds{};
    SettingsSlider slider{};
    // Text restricted to these values; anything else becomes the default.
    const QStringList& (*choices)() = nullptr;
    // Always the default: never read from JSON, put back on every write.
    bool fixed = false;

    constexpr bool inExtra() const { return name.starts_with("extra."); }
    constexpr bool numeric() const
    {
        return kind == SettingsFieldKind::Number || kind == SettingsFieldKind::Whole
            || kind == SettingsFieldKind::DisplayNumber;
    }
};

namespace settingsrow {

template <typename M>
struct MemberTraits;
template <typename C, typename T>
struct MemberTraits<T C::*> {
    using Record = C;
    using Value = T;
};

template <typename T>
constexpr SettingsFieldKind kindOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return SettingsFieldKind::Flag;
    else if constexpr (std::is_same_v<T, double>)
        return SettingsFieldKind::Number;
    else if constexpr (std::is_same_v<T, qint64>)
        return SettingsFieldKind::Whole;
    else if constexpr (std::is_same_v<T, quint32>)
        return SettingsFieldKind::DisplayNumber;
    else if constexpr (std::is_same_v<T, QString>)
        return SettingsFieldKind::Text;
    else if constexpr (std::is_same_v<T, QStringList>)
        return SettingsFieldKind::TextList;
    else if constexpr (std::is_same_v<T, QList<QUuid>>)
        return SettingsFieldKind::IdList;
    else if constexpr (std::is_same_v<T, std::map<QString, QString>>)
        return SettingsFieldKind::TextMap;
    else if constexpr (std::is_same_v<T, HomeWidgetSizeMap>)
        return SettingsFieldKind::CardSizes;
    else if constexpr (std::is_same_v<T, GlobalShortcutMap>)
        return SettingsFieldKind::Shortcuts;
    else if constexpr (std::is_same_v<T, WindowSnapDisplayMap>)
        return SettingsFieldKind::SnapDisplays;
    else
        return SettingsFieldKind::Record;
}

constexpr std::string_view keyOf(std::string_view name)
{
    return name.starts_with("extra.") ? name.substr(6) : name;
}

// A field with no rule beyond its JSON type.
template <typename M>
constexpr SettingsField plain(std::string_view name, M member)
{
    return {name, keyOf(name), kindOf<typename MemberTraits<M>::Value>(), member};
}

template <typename M>
constexpr SettingsField number(std::string_view name, M member, double min, double max, SettingsSlider slider = {})
{
    return {name, keyOf(name), SettingsFieldKind::Number, member, {true, min, max}, slider};
}

template <typename M>
constexpr SettingsField choice(std::string_view name, M member, const QStringList& (*choices)())
{
    SettingsField f = plain(name, member);
    f.choices = choices;
    return f;
}

template <typename M>
constexpr SettingsField fixed(std::string_view name, M member)
{
    SettingsField f = plain(name, member);
    f.fixed = true;
    return f;
}

// A number without bounds whose settings page still offers a slider.
template <typename M>
constexpr SettingsField unlimited(std::string_view name, M member, SettingsSlider slider)
{
    SettingsField f = plain(name, member);
    f.slider = slider;
    return f;
}

const QStringList& companionChoices(); // the companion names and "Custom"

} // namespace settingsrow

// Every field, the settings record's in declaration order, then those of
// `extra`.
inline constexpr auto settingsFields = [] {
    using S = TarvioSettings;
    using E = ExtraPreferences;
    using namespace settingsrow;
    return std::array{
        plain("extra", &S::extra),
        plain("accent", &S::accent),
        unlimited("panelWidth", &S::panelWidth, {400, 1440, 10}),
        fixed("layoutRevision", &S::layoutRevision),
        unlimited("panelHeight", &S::panelHeight, {220, 700, 10}),
        plain("dynamicHeight", &S::dynamicHeight),
        number("idlePillScale", &S::idlePillScale, 0.7, 1.4, {0.7, 1.4, 0.05}),
        number("closedHeightAdjustment", &S::closedHeightAdjustment, -6, 6, {-6, 6, 1}),
        number("verticalOffset", &S::verticalOffset, -20, 20, {-20, 20, 1}),
        plain("liquidTouch", &S::liquidTouch),
        number("panelTransparency", &S::panelTransparency, 0, 1, {0, 1, 0.05}),
        number("edgeHighlight", &S::edgeHighlight, 0, 1, {0, 1, 0.05}),
        plain("systemLiquidGlass", &S::systemLiquidGlass),
        choice("liquidGlassPreset", &S::liquidGlassPreset, &S::liquidGlassPresets),
        plain("monochromeGlass", &S::monochromeGlass),
        plain("monochromeUI", &S::monochromeUI),
        plain("closedPillClock", &S::closedPillClock),
        plain("customPanelFill", &S::customPanelFill),
        plain("customPanelFillColor", &S::customPanelFillColor),
        plain("customPanelFillStyle", &S::customPanelFillStyle),
        plain("customPanelFillColor2", &S::customPanelFillColor2),
        number("customPanelFillOpacity", &S::customPanelFillOpacity, 0, 1, {0, 1, 0.05}),
        number("customPanelFillAngle", &S::customPanelFillAngle, 0, 360, {0, 360, 15}),
        plain("customPanelBottomShade", &S::customPanelBottomShade),
        plain("customIslandFill", &S::customIslandFill),
        plain("customIslandFillColor", &S::customIslandFillColor),
        plain("customIslandFillStyle", &S::customIslandFillStyle),
        plain("customIslandFillColor2", &S::customIslandFillColor2),
        number("customIslandFillOpacity", &S::customIslandFillOpacity, 0, 1, {0, 1, 0.05}),
        number("customIslandFillAngle", &S::customIslandFillAngle, 0, 360, {0, 360, 15}),
        plain("customIslandBottomShade", &S::customIslandBottomShade),
        plain("defaultTab", &S::defaultTab),
        number("textScale", &S::textScale, 0.85, 1.3, {0.85, 1.3, 0.05}),
        plain("fontStyle", &S::fontStyle),
        plain("homeWidgetOrder", &S::homeWidgetOrder),
        plain("homeWidgetSizes", &S::homeWidgetSizes),
        number("homeColumns", &S::homeColumns, 0, 4),
        number("homeCardWidth", &S::homeCardWidth, 180, 380),
        number("homeCardHeight", &S::homeCardHeight, 132, 280),
        plain("homeMusic", &S::homeMusic),
        plain("homeFocus", &S::homeFocus),
        plain("homeVolume", &S::homeVolume),
        number("timerDurationMinutes", &S::timerDurationMinutes, 1, 120),
        plain("timerSound", &S::timerSound),
        plain("alertSounds", &S::alertSounds),
        number("pomodoroWork", &S::pomodoroWork, 1, 120),
        number("pomodoroBreak", &S::pomodoroBreak, 1, 120),
        number("pomodoroLongBreak", &S::pomodoroLongBreak, 1, 120),
        number("pomodoroLongBreakEvery", &S::pomodoroLongBreakEvery, 1, 12),
        choice("pomodoroCharacter", &S::pomodoroCharacter, &companionChoices),
        plain("pomodoroCustomImagePath", &S::pomodoroCustomImagePath),
        plain("lookAwayRemindersEnabled", &S::lookAwayRemindersEnabled),
        number("lookAwayReminderMinutes", &S::lookAwayReminderMinutes, 1, 240),
        plain("standRemindersEnabled", &S::standRemindersEnabled),
        number("standReminderMinutes", &S::standReminderMinutes, 1, 240),
        plain("waterRemindersEnabled", &S::waterRemindersEnabled),
        number("waterReminderMinutes", &S::waterReminderMinutes, 1, 240),
        number("clipboardLimit", &S::clipboardLimit, 20, 200, {20, 200, 20}),
        number("clipboardRetentionDays", &S::clipboardRetentionDays, 0, 90),
        plain("clipboardOCR", &S::clipboardOCR),
        plain("calendarAlerts", &S::calendarAlerts),
        number("calendarMinutesBefore", &S::calendarMinutesBefore, 0, 60),
        plain("calendarAlertPersistent", &S::calendarAlertPersistent),
        plain("calendarFullscreenAlert", &S::calendarFullscreenAlert),
        plain("mediaDetection", &S::mediaDetection),
        plain("showArtwork", &S::showArtwork),
        plain("ambientArtwork", &S::ambientArtwork),
        plain("syncedLyrics", &S::syncedLyrics),
        plain("longMediaControls", &S::longMediaControls),
        plain("mediaActivity", &S::mediaActivity),
        plain("mediaPreviewOnHover", &S::mediaPreviewOnHover),
        plain("hidePausedMedia", &S::hidePausedMedia),
        plain("caffeineAlerts", &S::caffeineAlerts),
        plain("closeOnMouseExit", &S::closeOnMouseExit),
        number("hoverCloseDelay", &S::hoverCloseDelay, 0, 10, {0, 10, 0.1}),
        number("hoverOpenDelay", &S::hoverOpenDelay, 0, 1, {0, 1, 0.05}),
        plain("requireDoubleClick", &S::requireDoubleClick),
        number("idleTimeoutSeconds", &S::idleTimeoutSeconds, 0, 300, {0, 300, 5}),
        plain("hideInFullscreen", &S::hideInFullscreen),
        plain("revealInFullscreen", &S::revealInFullscreen),
        plain("fullscreenHideMode", &S::fullscreenHideMode),
        plain("hideDuringScreenCapture", &S::hideDuringScreenCapture),
        plain("hideDuringScreenMirroring", &S::hideDuringScreenMirroring),
        plain("hideWhenMenuOverlaps", &S::hideWhenMenuOverlaps),
        plain("swipeToOpen", &S::swipeToOpen),
        plain("fileDropPreview", &S::fileDropPreview),
        plain("hideUntilHover", &S::hideUntilHover),
        plain("minimalInterface", &S::minimalInterface),
        number("minimalScale", &S::minimalScale, 0.65, 1, {0.65, 1, 0.05}),
        plain("minimalTabs", &S::minimalTabs),
        plain("batteryAlerts", &S::batteryAlerts),
        plain("fullChargeAlerts", &S::fullChargeAlerts),
        plain("showVolumeHUD", &S::showVolumeHUD),
        plain("showBrightnessHUD", &S::showBrightnessHUD),
        plain("chargingAlerts", &S::chargingAlerts),
        plain("batteryScreenGlow", &S::batteryScreenGlow),
        plain("downloadAlerts", &S::downloadAlerts),
        plain("diskInstallAlerts", &S::diskInstallAlerts),
        plain("cameraAlerts", &S::cameraAlerts),
        plain("capsLockHUD", &S::capsLockHUD),
        plain("spaceChangeAlerts", &S::spaceChangeAlerts),
        number("batteryThreshold", &S::batteryThreshold, 0, 100, {5, 30, 5}),
        number("fullChargeThreshold", &S::fullChargeThreshold, 0, 100, {80, 100, 5}),
        number("bannerDuration", &S::bannerDuration, 1, 60, {2, 10, 1}),
        plain("clipboardEnabled", &S::clipboardEnabled),
        plain("openOnHover", &S::openOnHover),
        plain("openOnTopEdgeHover", &S::openOnTopEdgeHover),
        plain("greeting", &S::greeting),
        plain("showInDock", &S::showInDock),
        plain("reduceMotion", &S::reduceMotion),
        choice("animationFeel", &S::animationFeel, &S::animationFeels),
        number("animationSpeed", &S::animationSpeed, 0.6, 2, {0.6, 2, 0.1}),
        plain("trackpadHaptics", &S::trackpadHaptics),
        plain("customSprings", &S::customSprings),
        number("openResponse", &S::openResponse, 0.05, 2, {0.05, 2, 0.01}),
        number("openDamping", &S::openDamping, 0.05, 1, {0.05, 1, 0.01}),
        number("closeResponse", &S::closeResponse, 0.05, 2, {0.05, 2, 0.01}),
        number("closeDamping", &S::closeDamping, 0.05, 1, {0.05, 1, 0.01}),
        number("hoverResponse", &S::hoverResponse, 0.05, 2, {0.05, 2, 0.01}),
        number("hoverDamping", &S::hoverDamping, 0.05, 1, {0.05, 1, 0.01}),
        number("contentResponse", &S::contentResponse, 0.05, 2, {0.05, 2, 0.01}),
        number("contentDamping", &S::contentDamping, 0.05, 1, {0.05, 1, 0.01}),
        plain("hideHardwareNotch", &S::hideHardwareNotch),
        fixed("theme", &S::theme),
        plain("language", &S::language),
        choice("timeFormat", &S::timeFormat, &S::timeFormats),
        plain("placement", &S::placement),
        plain("displayID", &S::displayID),
        plain("hiddenTabs", &S::hiddenTabs),
        fixed("tabCatalogVersion", &S::tabCatalogVersion),
        plain("shortcutSelection", &S::shortcutSelection),
        plain("menuBarTabs", &S::menuBarTabs),
        plain("automaticRestartOnHang", &S::automaticRestartOnHang),
        plain("emergencyQuitShortcut", &S::emergencyQuitShortcut),
        plain("globalShortcuts", &S::globalShortcuts),
        plain("lockScreenIslands", &S::lockScreenIslands),
        plain("lockScreenPhotos", &S::lockScreenPhotos),
        plain("lockScreenSoundOnLock", &S::lockScreenSoundOnLock),
        plain("lockScreenSoundOnUnlock", &S::lockScreenSoundOnUnlock),

        plain("extra.knockEnabled", &E::knockEnabled),
        plain("extra.knockKey", &E::knockKey),
        plain("extra.knockSingle", &E::knockSingle),
        plain("extra.knockDouble", &E::knockDouble),
        plain("extra.knockTriple", &E::knockTriple),
        plain("extra.activityEnabled", &E::activityEnabled),
        plain("extra.screenTime", &E::screenTime),
        number("extra.movementGoal", &E::movementGoal, 100, 100000, {1000, 50000, 1000}),
        number("extra.typingGoal", &E::typingGoal, 100, 100000, {100, 30000, 100}),
        number("extra.focusGoal", &E::focusGoal, 5, 720, {5, 480, 5}),
        plain("extra.pointerRipple", &E::pointerRipple),
        plain("extra.pointerHalo", &E::pointerHalo),
        plain("extra.pointerTrail", &E::pointerTrail),
        plain("extra.pointerColor", &E::pointerColor),
        plain("extra.pointerSpotlight", &E::pointerSpotlight),
        plain("extra.desktopPet", &E::desktopPet),
        plain("extra.petCharacter", &E::petCharacter),
        number("extra.petScale", &E::petScale, 0.5, 2, {0.5, 2, 0.1}),
        number("extra.petSpeed", &E::petSpeed, 0.25, 2, {0.25, 2, 0.25}),
        number("extra.terminalFontSize", &E::terminalFontSize, 10, 24),
        plain("extra.terminalFont", &E::terminalFont),
        plain("extra.terminalTheme", &E::terminalTheme),
        plain("extra.connectionAlerts", &E::connectionAlerts),
        plain("extra.accessoryFullCharge", &E::accessoryFullCharge),
        plain("extra.incomingCalls", &E::incomingCalls),
        plain("extra.meetingActivity", &E::meetingActivity),
        plain("extra.pomodoroOnly", &E::pomodoroOnly),
        plain("extra.pomodoroQuickAccess", &E::pomodoroQuickAccess),
        plain("extra.usageAlerts", &E::usageAlerts),
        number("extra.usageBudget", &E::usageBudget, 1000, 10000000),
        plain("extra.codexUsage", &E::codexUsage),
        plain("extra.claudeUsage", &E::claudeUsage),
        plain("extra.quotaAlerts", &E::quotaAlerts),
        plain("extra.windowSnap", &E::windowSnap),
        plain("extra.windowSnapKeyboard", &E::windowSnapKeyboard),
        plain("extra.windowSnapRepeatDisplays", &E::windowSnapRepeatDisplays),
        plain("extra.windowSnapDisplays", &E::windowSnapDisplays),
        plain("extra.spaceNames", &E::spaceNames),
    };
}();

static_assert(settingsFields.size() == TarvioSettings::fieldCount + ExtraPreferences::fieldCount);

// The field of that name ("textScale", "extra.petSpeed"); null for any other name.
constexpr const SettingsField* settingsField(std::string_view name)
{
    for (const SettingsField& f : settingsFields)
        if (f.name == name)
            return &f;
    return nullptr;
}

// The member pointer of a field of that name and type; null for any other.
template <typename T, typename Record = TarvioSettings>
constexpr T Record::*settingsMember(std::string_view name)
{
    const SettingsField* f = settingsField(name);
    if (!f)
        return nullptr;
    const auto* m = std::get_if<T Record::*>(&f->member);
    return m ? *m : nullptr;
}

// Calls fn(field, member) for every field that lives in `Record`
// (TarvioSettings or ExtraPreferences), in table order.
template <typename Record, typename Fn>
void forEachSettingsMember(Fn&& fn)
{
    for (const SettingsField& f : settingsFields) {
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<typename settingsrow::MemberTraits<decltype(member)>::Record, Record>)
                    fn(f, member);
            },
            f.member);
    }
}

// The bounds, allowed values and fixed values of the fields that live in
// `Record`; the record-wide rules are normalizeSettings' and
// normalizeExtraPreferences'.
template <typename Record>
void applySettingsBounds(Record& r)
{
    static const Record defaults;
    forEachSettingsMember<Record>([&](const SettingsField& f, auto member) {
        auto& v = r.*member;
        using T = std::remove_cvref_t<decltype(v)>;
        if (f.fixed)
            v = defaults.*member;
        if constexpr (std::is_same_v<T, double>) {
            if (f.bounds.limited)
                v = clampFinite(v, f.bounds.min, f.bounds.max, defaults.*member);
        } else if constexpr (std::is_same_v<T, QString>) {
            if (f.choices && !f.choices().contains(v))
                v = defaults.*member;
        }
    });
}

// A field's value in a record: Flag as bool, the numbers as double, Text as
// QString, TextList as QStringList; an invalid QVariant for the other kinds.
QVariant settingValue(const TarvioSettings& s, const SettingsField& field);
QVariant settingDefault(const SettingsField& field);
// Copies one field, of any kind, from one record to another.
void copySetting(TarvioSettings& to, const TarvioSettings& from, const SettingsField& field);
// A number held to the field's bounds, as decoding and every write keep it.
double boundedNumber(const SettingsField& field, double value);

} // namespace tarvio
