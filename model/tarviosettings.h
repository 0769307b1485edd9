#pragma once

#include "model/alertsound.h"
#include "model/companions.h"
#include "model/extrapreferences.h"
#include "model/globalshortcut.h"
#include "model/homewidget.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace tarvio {

// Every user setting. Stored as one JSON object, field names as keys, under
// "tarvio.settings"; the field names are also the keys of the settings
// backup and of per-page reset. model/settingsfields.h lists the fields with
// their bounds; a new field needs a row there.
struct TarvioSettings {
    static constexpr qint64 currentLayoutRevision = 14;
    static constexpr qint64 currentTabCatalogVersion = 4;
    static constexpr int fieldCount = 139;

    ExtraPreferences extra;
    QString accent = QStringLiteral("#0A84FF");
    double panelWidth = 820;
    qint64 layoutRevision = currentLayoutRevision;
    double panelHeight = 450;
    bool dynamicHeight = true;
    double idlePillScale = 1.0;
    double closedHeightAdjustment = 0;
    double verticalOffset = 0;
    bool liquidTouch = false;
    double panelTransparency = 1.0;
    double edgeHighlight = 1.0;
    bool systemLiquidGlass = true;
    QString liquidGlassPreset = QStringLiteral("Graphite");
    bool monochromeGlass = true;
    bool monochromeUI = false;
    bool closedPillClock = false;
    bool customPanelFill = false;
    QString customPanelFillColor = QStringLiteral("#1C1C1E");
    QString customPanelFillStyle = QStringLiteral("Solid");
    QString customPanelFillColor2 = QStringLiteral("#1C1C1E");
    double customPanelFillOpacity = 1.0;
    double customPanelFillAngle = 90;
    bool customPanelBottomShade = false;
    bool customIslandFill = false;
    QString customIslandFillColor = QStringLiteral("#000000");
    QString customIslandFillStyle = QStringLiteral("Solid");
    QString customIslandFillColor2 = QStringLiteral("#1C1C1E");
    double customIslandFillOpacity = 1.0;
    double customIslandFillAngle = 90;
    bool customIslandBottomShade = false;
    QString defaultTab = QStringLiteral("Previous tab");
    double textScale = 1.0;
    QString fontStyle = QStringLiteral("System");
    QStringList homeWidgetOrder = {QStringLiteral("media"), QStringLiteral("weather"), QStringLiteral("calendar"),
                                   QStringLiteral("camera"), QStringLiteral("battery")};
    HomeWidgetSizeMap homeWidgetSizes;
    double homeColumns = 0;
    double homeCardWidth = 260;
    double homeCardHeight = 146;
    bool homeMusic = true;
    bool homeFocus = true;
    bool homeVolume = true;
    double timerDurationMinutes = 15;
    bool timerSound = true;
    std::map<QString, QString> alertSounds = defaultAlertSoundChoices();
    double pomodoroWork = 25;
    double pomodoroBreak = 5;
    double pomodoroLongBreak = 15;
    double pomodoroLongBreakEvery = 4;
    QString pomodoroCharacter = companionCharacterNames().first();
    QString pomodoroCustomImagePath;
    bool lookAwayRemindersEnabled = false;
    double lookAwayReminderMinutes = 20;
    bool standRemindersEnabled = false;
    double standReminderMinutes = 60;
    bool waterRemindersEnabled = false;
    double waterReminderMinutes = 45;
    double clipboardLimit = 80;
    double clipboardRetentionDays = 0;
    bool clipboardOCR = false;
    bool calendarAlerts = false;
    double calendarMinutesBefore = 10;
    bool calendarAlertPersistent = true;
    bool calendarFullscreenAlert = false;
    bool mediaDetection = true;
    bool showArtwork = true;
    bool ambientArtwork = true;
    bool syncedLyrics = true;
    bool longMediaControls = true;
    bool mediaActivity = true;
    bool mediaPreviewOnHover = true;
    bool hidePausedMedia = false;
    bool caffeineAlerts = true;
    bool closeOnMouseExit = true;
    double hoverCloseDelay = 0.9;
    double hoverOpenDelay = 0;
    bool requireDoubleClick = false;
    double idleTimeoutSeconds = 60;
    bool hideInFullscreen = true;
    bool revealInFullscreen = true;
    QString fullscreenHideMode = QStringLiteral("Always");
    bool hideDuringScreenCapture = false;
    bool hideDuringScreenMirroring = false;
    bool hideWhenMenuOverlaps = false;
    bool swipeToOpen = true;
    bool fileDropPreview = true;
    bool hideUntilHover = false;
    bool minimalInterface = false;
    double minimalScale = 0.85;
    QStringList minimalTabs = {QStringLiteral("Media")};
    bool batteryAlerts = true;
    bool fullChargeAlerts = true;
    bool showVolumeHUD = true;
    bool showBrightnessHUD = true;
    bool chargingAlerts = true;
    bool batteryScreenGlow = true;
    bool downloadAlerts = true;
    bool diskInstallAlerts = true;
    bool cameraAlerts = true;
    bool capsLockHUD = true;
    bool spaceChangeAlerts = true;
    double batteryThreshold = 20;
    double fullChargeThreshold = 100;
    double bannerDuration = 5;
    bool clipboardEnabled = false;
    bool openOnHover = false;
    bool openOnTopEdgeHover = true;
    bool greeting = true;
    bool showInDock = false;
    bool reduceMotion = false;
    QString animationFeel = QStringLiteral("Calm");
    double animationSpeed = 2.0;
    bool trackpadHaptics = true;
    bool customSprings = false;
    double openResponse = 0.42;
    double openDamping = 0.8;
    double closeResponse = 0.28;
    double closeDamping = 1.0;
    double hoverResponse = 0.3;
    double hoverDamping = 1.0;
    double contentResponse = 0.4;
    double contentDamping = 1.0;
    bool hideHardwareNotch = false;
    QString theme = QStringLiteral("dark");
    QString language = QStringLiteral("system");
    QString timeFormat = QStringLiteral("System");
    QString placement = QStringLiteral("auto");
    quint32 displayID = 0;
    QStringList hiddenTabs = {QStringLiteral("Terminal"), QStringLiteral("Activity"), QStringLiteral("AI usage"),
                              QStringLiteral("Stocks"),   QStringLiteral("Launcher"), QStringLiteral("Apple Shortcuts"),
                              QStringLiteral("To-do"),    QStringLiteral("Emoji"),    QStringLiteral("Translate")};
    qint64 tabCatalogVersion = currentTabCatalogVersion;
    QList<QUuid> shortcutSelection;
    QStringList menuBarTabs;
    bool automaticRestartOnHang = true;
    bool emergencyQuitShortcut = true;
    GlobalShortcutMap globalShortcuts = defaultGlobalShortcuts();
    bool lockScreenIslands = true;
    bool lockScreenPhotos = false;
    bool lockScreenSoundOnLock = true;
    bool lockScreenSoundOnUnlock = true;

    // The allowed values of the checked text fields.
    static const QStringList& liquidGlassPresets(); // "Graphite" first
    static const QStringList& animationFeels();     // "Calm" first
    static const QStringList& timeFormats();        // "System" first

    // Decodes one JSON object with defaults, normalizeSettings and the
    // migrations of older layouts and tab catalogues. Throws
    // SettingsDecodeError when a member has the wrong JSON type or a nested
    // record cannot be decoded.
    static TarvioSettings fromJson(const nlohmann::json& j);
    // All members; throws SettingsEncodeError for a number JSON cannot hold.
    nlohmann::json toJson() const;

    // The stored bytes: compact JSON of every member; nullopt when the
    // record cannot be encoded.
    std::optional<QByteArray> encoded() const;
    // nullopt when the bytes are not JSON, not an object or do not decode.
    static std::optional<TarvioSettings> decoded(const QByteArray& bytes);

    bool operator==(const TarvioSettings&) const = default;
};

// Holds a record to what decoding enforces: the bounds and allowed values of
// model/settingsfields.h, and clean card, tab, selection and shortcut lists.
// Decoding and every settings write go through it, so readers need no clamps
// of their own.
void normalizeSettings(TarvioSettings& s);

} // namespace tarvio
