#include "model/tarviosettings.h"

#include "model/islandtab.h"
#include "model/settingscoding.h"

#include <QSet>
#include <string_view>

namespace tarvio {

// Every field, in declaration order.
#define TARVIO_SETTINGS_FIELDS(X)                                                                           \
    X(extra) X(accent) X(panelWidth) X(layoutRevision) X(panelHeight) X(dynamicHeight) X(idlePillScale)    \
    X(closedHeightAdjustment) X(verticalOffset) X(liquidTouch) X(panelTransparency) X(edgeHighlight)       \
    X(systemLiquidGlass) X(liquidGlassPreset) X(monochromeGlass) X(monochromeUI) X(closedPillClock)        \
    X(customPanelFill) X(customPanelFillColor) X(customPanelFillStyle) X(customPanelFillColor2)            \
    X(customPanelFillOpacity) X(customPanelFillAngle) X(customPanelBottomShade) X(customIslandFill)        \
    X(customIslandFillColor) X(customIslandFillStyle) X(customIslandFillColor2) X(customIslandFillOpacity) \
    X(customIslandFillAngle) X(customIslandBottomShade) X(defaultTab) X(textScale) X(fontStyle)            \
    X(homeWidgetOrder) X(homeWidgetSizes) X(homeColumns) X(homeCardWidth) X(homeCardHeight) X(homeMusic)  \
    X(homeFocus) X(homeVolume) X(timerDurationMinutes) X(timerSound) X(alertSounds) X(pomodoroWork)        \
    X(pomodoroBreak) X(pomodoroLongBreak) X(pomodoroLongBreakEvery) X(pomodoroCharacter)                   \
    X(pomodoroCustomImagePath) X(lookAwayRemindersEnabled) X(lookAwayReminderMinutes)                      \
    X(standRemindersEnabled) X(standReminderMinutes) X(waterRemindersEnabled) X(waterReminderMinutes)      \
    X(clipboardLimit) X(clipboardRetentionDays) X(clipboardOCR) X(calendarAlerts) X(calendarMinutesBefore) \
    X(calendarAlertPersistent) X(calendarFullscreenAlert) X(mediaDetection) X(showArtwork)                 \
    X(ambientArtwork) X(syncedLyrics) X(longMediaControls) X(mediaActivity) X(mediaPreviewOnHover)         \
    X(hidePausedMedia) X(caffeineAlerts) X(closeOnMouseExit) X(hoverCloseDelay) X(hoverOpenDelay)          \
    X(requireDoubleClick) X(idleTimeoutSeconds) X(hideInFullscreen) X(revealInFullscreen)                  \
    X(fullscreenHideMode) X(hideDuringScreenCapture) X(hideDuringScreenMirroring) X(hideWhenMenuOverlaps)  \
    X(swipeToOpen) X(fileDropPreview) X(hideUntilHover) X(minimalInterface) X(minimalScale) X(minimalTabs) \
    X(batteryAlerts) X(fullChargeAlerts) X(showVolumeHUD) X(showBrightnessHUD) X(chargingAlerts)           \
    X(batteryScreenGlow) X(downloadAlerts) X(diskInstallAlerts) X(cameraAlerts) X(capsLockHUD)             \
    X(spaceChangeAlerts) X(batteryThreshold) X(fullChargeThreshold) X(bannerDuration) X(clipboardEnabled)  \
    X(openOnHover) X(openOnTopEdgeHover) X(greeting) X(showInDock) X(reduceMotion) X(animationFeel)        \
    X(animationSpeed) X(trackpadHaptics) X(customSprings) X(openResponse) X(openDamping) X(closeResponse)  \
    X(closeDamping) X(hoverResponse) X(hoverDamping) X(contentResponse) X(contentDamping)                  \
    X(hideHardwareNotch) X(theme) X(language) X(timeFormat) X(placement) X(displayID) X(hiddenTabs)        \
    X(tabCatalogVersion) X(shortcutSelection) X(menuBarTabs) X(automaticRestartOnHang)                     \
    X(emergencyQuitShortcut) X(globalShortcuts) X(lockScreenIslands) X(lockScreenPhotos)                   \
    X(lockScreenSoundOnLock) X(lockScreenSoundOnUnlock)

namespace {

using nlohmann::json;

// Fields the generic read leaves alone: they have rules of their own.
constexpr bool readSeparately(std::string_view name)
{
    return name == "layoutRevision" || name == "tabCatalogVersion" || name == "theme"
        || name == "showBrightnessHUD" || name == "homeWidgetOrder";
}

// Reads of the nested types, beside the plain ones of settingscoding.h.
void read(const json& o, const std::string& k, ExtraPreferences& out)
{
    if (const json* v = coding::member(o, k))
        out = ExtraPreferences::fromJson(*v);
}

void read(const json& o, const std::string& k, HomeWidgetSizeMap& out)
{
    if (const json* v = coding::member(o, k)) {
        if (!v->is_object())
            coding::fail(k, "an object of sizes");
        HomeWidgetSizeMap sizes;
        for (auto it = v->begin(); it != v->end(); ++it)
            sizes[QString::fromStdString(it.key())] = homeWidgetSizeFromJson(it.value());
        out = std::move(sizes);
    }
}

void read(const json& o, const std::string& k, QList<QUuid>& out)
{
    if (const json* v = coding::member(o, k)) {
        QList<QUuid> ids;
        for (const QString& text : coding::toStringList(*v, k)) {
            // Only the plain 36-character form, in either case.
            const QUuid id = text.size() == 36 ? QUuid::fromString(text) : QUuid();
            if (id.isNull() && text != QStringLiteral("00000000-0000-0000-0000-000000000000"))
                coding::fail(k, "UUID strings");
            ids.append(id);
        }
        out = std::move(ids);
    }
}

void read(const json& o, const std::string& k, GlobalShortcutMap& out)
{
    if (const json* v = coding::member(o, k))
        out = globalShortcutsFromStored(*v);
}

using coding::read;

json value(const ExtraPreferences& e) { return e.toJson(); }
json value(const HomeWidgetSizeMap& sizes)
{
    json o = json::object();
    for (const auto& [k, s] : sizes)
        o[k.toStdString()] = toJson(s);
    return o;
}
json value(const QList<QUuid>& ids)
{
    json a = json::array();
    for (const QUuid& id : ids)
        a.push_back(id.toString(QUuid::WithoutBraces).toUpper().toStdString());
    return a;
}
json value(const GlobalShortcutMap& map)
{
    json o = json::object();
    for (const auto& [k, b] : map)
        o[k.toStdString()] = toJson(b);
    return o;
}
using coding::value;

template <typename T>
void removeRepeats(QList<T>& list)
{
    QList<T> out;
    out.reserve(list.size());
    for (const T& v : list)
        if (!out.contains(v))
            out.append(v);
    list = std::move(out);
}

void appendIfAbsent(QStringList& list, const char* name)
{
    const QString s = QString::fromLatin1(name);
    if (!list.contains(s))
        list.append(s);
}

QString allowedOrFirst(const QString& value, const QStringList& allowed)
{
    return allowed.contains(value) ? value : allowed.first();
}

} // namespace

const QStringList& TarvioSettings::liquidGlassPresets()
{
    static const QStringList v = {"Graphite", "Onyx", "Carbon", "Frost", "Satin", "Mist"};
    return v;
}

const QStringList& TarvioSettings::animationFeels()
{
    static const QStringList v = {"Calm", "Snappy", "Bouncy"};
    return v;
}

const QStringList& TarvioSettings::timeFormats()
{
    static const QStringList v = {"System", "12-Hour", "24-Hour"};
    return v;
}

TarvioSettings TarvioSettings::fromJson(const json& j)
{
    coding::requireObject(j, "settings");
    const TarvioSettings d;
    TarvioSettings s;

#define TARVIO_READ(name)                   \
    if constexpr (!readSeparately(#name)) { \
        read(j, #name, s.name);             \
    }
    TARVIO_SETTINGS_FIELDS(TARVIO_READ)
#undef TARVIO_READ

    // Revision and catalogue version of the stored record; the record itself
    // always carries the current ones.
    qint64 revision = 1;
    coding::read(j, "layoutRevision", revision);
    std::optional<qint64> catalog;
    if (const json* v = coding::member(j, "tabCatalogVersion"))
        catalog = coding::toInteger(*v, "tabCatalogVersion");
    s.layoutRevision = currentLayoutRevision;
    s.tabCatalogVersion = currentTabCatalogVersion;
    s.theme = d.theme;

    s.showBrightnessHUD = s.showVolumeHUD;
    coding::read(j, "showBrightnessHUD", s.showBrightnessHUD);

    // Clamps; missing members already hold their defaults.
    s.idlePillScale = std::clamp(s.idlePillScale, 0.7, 1.4);
    s.closedHeightAdjustment = std::clamp(s.closedHeightAdjustment, -6.0, 6.0);
    s.verticalOffset = std::clamp(s.verticalOffset, -20.0, 20.0);
    s.panelTransparency = std::clamp(s.panelTransparency, 0.0, 1.0);
    s.edgeHighlight = std::clamp(s.edgeHighlight, 0.0, 1.0);
    s.customPanelFillOpacity = std::clamp(s.customPanelFillOpacity, 0.0, 1.0);
    s.customIslandFillOpacity = std::clamp(s.customIslandFillOpacity, 0.0, 1.0);
    s.customPanelFillAngle = std::clamp(s.customPanelFillAngle, 0.0, 360.0);
    s.customIslandFillAngle = std::clamp(s.customIslandFillAngle, 0.0, 360.0);
    s.liquidGlassPreset = allowedOrFirst(s.liquidGlassPreset, liquidGlassPresets());
    s.animationFeel = allowedOrFirst(s.animationFeel, animationFeels());
    s.timeFormat = allowedOrFirst(s.timeFormat, timeFormats());
    if (s.pomodoroCharacter != QStringLiteral("Custom") && !companionCharacterNames().contains(s.pomodoroCharacter))
        s.pomodoroCharacter = companionCharacterNames().first();
    s.animationSpeed = clampFinite(s.animationSpeed, 0.6, 2.0, d.animationSpeed);
    s.textScale = clampFinite(s.textScale, 0.85, 1.3, d.textScale);
    s.clipboardLimit = clampFinite(s.clipboardLimit, 20, 200, d.clipboardLimit);
    s.clipboardRetentionDays = clampFinite(s.clipboardRetentionDays, 0, 90, d.clipboardRetentionDays);
    s.lookAwayReminderMinutes = clampFinite(s.lookAwayReminderMinutes, 1, 240, d.lookAwayReminderMinutes);
    s.standReminderMinutes = clampFinite(s.standReminderMinutes, 1, 240, d.standReminderMinutes);
    s.waterReminderMinutes = clampFinite(s.waterReminderMinutes, 1, 240, d.waterReminderMinutes);
    s.openResponse = clampFinite(s.openResponse, 0.05, 2.0, d.openResponse);
    s.closeResponse = clampFinite(s.closeResponse, 0.05, 2.0, d.closeResponse);
    s.hoverResponse = clampFinite(s.hoverResponse, 0.05, 2.0, d.hoverResponse);
    s.contentResponse = clampFinite(s.contentResponse, 0.05, 2.0, d.contentResponse);
    s.openDamping = clampFinite(s.openDamping, 0.05, 1.0, d.openDamping);
    s.closeDamping = clampFinite(s.closeDamping, 0.05, 1.0, d.closeDamping);
    s.hoverDamping = clampFinite(s.hoverDamping, 0.05, 1.0, d.hoverDamping);
    s.contentDamping = clampFinite(s.contentDamping, 0.05, 1.0, d.contentDamping);
    s.hoverCloseDelay = std::clamp(s.hoverCloseDelay, 0.0, 10.0);
    s.hoverOpenDelay = std::clamp(s.hoverOpenDelay, 0.0, 1.0);
    s.idleTimeoutSeconds = std::clamp(s.idleTimeoutSeconds, 0.0, 300.0);
    s.minimalScale = std::clamp(s.minimalScale, 0.65, 1.0);
    s.timerDurationMinutes = std::clamp(s.timerDurationMinutes, 1.0, 120.0);
    s.calendarMinutesBefore = std::clamp(s.calendarMinutesBefore, 0.0, 60.0);
    s.homeColumns = std::clamp(s.homeColumns, 0.0, 4.0);
    s.homeCardWidth = std::clamp(s.homeCardWidth, 180.0, 380.0);
    s.homeCardHeight = std::clamp(s.homeCardHeight, 132.0, 280.0);
    // Durations and thresholds the timer and alerts rely on.
    s.pomodoroWork = clampFinite(s.pomodoroWork, 1, 120, d.pomodoroWork);
    s.pomodoroBreak = clampFinite(s.pomodoroBreak, 1, 120, d.pomodoroBreak);
    s.pomodoroLongBreak = clampFinite(s.pomodoroLongBreak, 1, 120, d.pomodoroLongBreak);
    s.pomodoroLongBreakEvery = clampFinite(s.pomodoroLongBreakEvery, 1, 12, d.pomodoroLongBreakEvery);
    s.bannerDuration = clampFinite(s.bannerDuration, 1, 60, d.bannerDuration);
    s.batteryThreshold = clampFinite(s.batteryThreshold, 0, 100, d.batteryThreshold);
    s.fullChargeThreshold = clampFinite(s.fullChargeThreshold, 0, 100, d.fullChargeThreshold);

    // Home cards: the earlier three switches stand in for a missing list.
    if (const json* v = coding::member(j, "homeWidgetOrder")) {
        s.homeWidgetOrder = coding::toStringList(*v, "homeWidgetOrder");
    } else {
        s.homeWidgetOrder.clear();
        if (s.homeMusic)
            s.homeWidgetOrder.append(QStringLiteral("media"));
        if (s.homeFocus)
            s.homeWidgetOrder.append(QStringLiteral("focus"));
        if (s.homeVolume)
            s.homeWidgetOrder.append(QStringLiteral("volume"));
    }
    removeRepeats(s.homeWidgetOrder);
    s.homeWidgetOrder.removeIf([](const QString& raw) { return !homeWidgetFromRawValue(raw); });
    if (s.homeWidgetOrder.size() > HomeWidgetSize::maxWidgets)
        s.homeWidgetOrder.resize(HomeWidgetSize::maxWidgets);

    for (AlertSoundCategory category : allAlertSoundCategories())
        s.alertSounds.try_emplace(rawValue(category), defaultChoice(category));

    removeRepeats(s.shortcutSelection);
    if (s.shortcutSelection.size() > 5000)
        s.shortcutSelection.resize(5000);

    removeRepeats(s.menuBarTabs);
    s.menuBarTabs.removeIf([](const QString& raw) {
        auto tab = islandTabFromRawValue(raw);
        return !tab || !isMenuBarEligible(*tab);
    });

    // Older layouts.
    const qint64 r = revision;
    if (r <= 10 && s.hoverCloseDelay == 0.3)
        s.hoverCloseDelay = 0.9;
    if (r <= 3)
        s.revealInFullscreen = true;
    if (r <= 4 && s.panelWidth == 856)
        s.panelWidth = 820;
    if (r <= 4 && s.panelHeight == 294)
        s.panelHeight = 250;
    s.dynamicHeight = s.dynamicHeight && r >= 13;
    if (r <= 5 && s.homeWidgetOrder == QStringList{"media", "focus", "volume"})
        s.homeWidgetOrder = d.homeWidgetOrder;
    if (r <= 6 && s.homeWidgetOrder == QStringList{"media", "weather", "calendar", "camera"})
        s.homeWidgetOrder.append(QStringLiteral("battery"));
    if (r <= 11)
        s.mediaPreviewOnHover = true;
    if (r <= 9) {
        s.openOnHover = false;
        s.hoverOpenDelay = 0;
    }

    // Tabs added by later catalogues start hidden.
    auto catalogBelow = [&](qint64 version) { return !catalog || *catalog < version; };
    if (catalogBelow(2)) {
        appendIfAbsent(s.hiddenTabs, "Launcher");
        appendIfAbsent(s.hiddenTabs, "Apple Shortcuts");
    }
    if (catalogBelow(3)) {
        appendIfAbsent(s.hiddenTabs, "To-do");
        appendIfAbsent(s.hiddenTabs, "Emoji");
    }
    if (catalogBelow(4))
        appendIfAbsent(s.hiddenTabs, "Translate");
    if (!j.contains("extra")) {
        appendIfAbsent(s.hiddenTabs, "Terminal");
        appendIfAbsent(s.hiddenTabs, "Activity");
        appendIfAbsent(s.hiddenTabs, "AI usage");
        appendIfAbsent(s.hiddenTabs, "Stocks");
    }
    return s;
}

json TarvioSettings::toJson() const
{
    json j = json::object();
#define TARVIO_WRITE(name) j[#name] = value(name);
    TARVIO_SETTINGS_FIELDS(TARVIO_WRITE)
#undef TARVIO_WRITE
    return j;
}

std::optional<QByteArray> TarvioSettings::encoded() const
{
    try {
        return QByteArray::fromStdString(toJson().dump());
    } catch (const SettingsEncodeError&) {
        return std::nullopt;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

std::optional<TarvioSettings> TarvioSettings::decoded(const QByteArray& bytes)
{
    const json j = json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    try {
        return fromJson(j);
    } catch (const SettingsDecodeError&) {
        return std::nullopt;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

} // namespace tarvio
