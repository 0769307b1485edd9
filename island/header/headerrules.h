#pragma once

#include "model/islandappearance.h"
#include "model/islandbanner.h"
#include "platform/powersource.h"

#include <QList>
#include <QString>
#include <optional>

namespace tarvio::header {

// What the row of header actions is built from, read afresh on every redraw.
struct HeaderInputs {
    std::optional<BatteryReading> battery;
    bool recognitionListening = false;
    bool showStatistics = false;
    bool statisticsClicked = false;
    bool pomodoroQuickAccess = false;
    bool pomodoro = false;
    bool timerStarted = false;
    bool screenRecordingActive = false;
    bool microphoneMuted = false;
    bool cameraInUse = false;
    bool cameraAlerts = false;
    bool outputMuted = false;
    bool isAwake = false;
    bool keyboardCleaning = false;
    bool isPinned = false;
    SrgbColor accent;
};

enum class ActionKind { hover, battery, stopwatch, lock };

// One action of the row. Texts are English keys.
struct HeaderAction {
    QString id;
    ActionKind kind = ActionKind::hover;
    QString symbol;
    QString title;
    // The shared hover identity: the title, or a fixed one for the actions
    // whose title follows their state.
    QString hoverID;
    SrgbColor accent;
    bool selected = false;
    SrgbColor selectedForeground;
    QString tooltip;
    QString anchor; // popover anchor; empty for none
    QString tourID;
    // Entering opens a popover and leaving schedules its close.
    bool popoverOnHover = false;
    bool operator==(const HeaderAction&) const = default;
};

// Left to right; the battery only with a reading, Pomodoro only with quick access.
QList<HeaderAction> headerActions(const HeaderInputs& in);

// The platform's standard colours of the dark appearance, with the header's
// few beyond the island's own.
SrgbColor headerColor(const QString& name);

struct BatteryPillLook {
    QString symbol;
    QString text; // "57%"
    SrgbColor color;
    SrgbColor foreground;
    SrgbColor fill;
    SrgbColor surfaceTint;
    bool operator==(const BatteryPillLook&) const = default;
};
BatteryPillLook batteryPill(const BatteryReading& reading, bool showBattery, bool batteryClicked);

// The stopwatch slot: the plain button at zero, else the running-time pill.
struct StopwatchLook {
    bool plainButton = true;
    bool running = false;
    QString time;
    double width = 78;
    QString symbol;
    bool operator==(const StopwatchLook&) const = default;
};
StopwatchLook stopwatchLook(bool running, double reading);

// "#RRGGBB" of a picked colour; components outside 0…1 are clamped first,
// each is then scaled by 255 and truncated.
QString colorHex(double red, double green, double blue);

// The keyboard action's banner when cleaning could not start; `error` is
// the cleaner's English reason.
IslandBanner keyboardCleaningBanner(const QString& error);
// The colour picker's banner; the hex text is the title as it stands.
IslandBanner colorCopiedBanner(const QString& hex);

// Timings of the header's gestures, in seconds and points.
inline constexpr double hoverClearDelay = 0.09;
inline constexpr double lockHoverClearDelay = 0.12;
inline constexpr double longPressSeconds = 0.45;
inline constexpr double longPressMovement = 10;
inline constexpr double holdToLockSeconds = 1.0;
inline constexpr double holdToLockMovement = 15;
inline constexpr double stopwatchRefresh = 0.25;

} // namespace tarvio::header
