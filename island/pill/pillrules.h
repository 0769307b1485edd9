#pragma once

#include "island/pill/activitystate.h"
#include "model/geometry/notchgeometry.h"
#include "model/islandtab.h"
#include "model/miniactivity.h"

#include <QList>
#include <QString>
#include <optional>

namespace tarvio {
struct TarvioSettings;
}

namespace tarvio::pill {

// The closed pill's surface: the notch (or the floating pill) at rest,
// 120 wider with a live activity, 24 x 5 larger while the pointer nears an
// idle pill.
struct PillSize {
    double width = 0;
    double height = 0;
    bool operator==(const PillSize&) const = default;
};
PillSize pillSize(const NotchGeometry& notch, bool attached, bool live, bool approach, const IslandSizing& sizing);

// The closed island's height: the notch's when attached, else 34.
double closedHeight(const NotchGeometry& notch, bool attached);

// The weekday, day and time inside an idle pill, only on a screen without a notch.
bool showsClock(bool closedPillClock, bool hasNotch, bool live);

// Period of the pill's redraw: quick only for what moves.
double refreshInterval(bool stopwatchRunning, std::optional<MiniActivity> active, bool pomodoro);

SrgbColor timerTint(bool monochrome, bool pomodoro, bool isBreak);
SrgbColor stopwatchTint(bool monochrome);

// One of the two slots beside the notch.
struct Slot {
    enum class Kind { empty, symbol, text, albumRing, levelMeter, companion, meetingIcon };
    Kind kind = Kind::empty;
    QString symbol;
    QString badgeSymbol; // a small symbol at the bottom-trailing corner
    QString text;
    SrgbColor color = systemColor::white;
    bool monospaced = false;
    double scale = 1;
    bool operator==(const Slot&) const = default;
};
Slot leadingSlot(std::optional<MiniActivity> active, const ActivityState& state, const TarvioSettings& settings,
                 const QDateTime& at);
Slot trailingSlot(std::optional<MiniActivity> active, const ActivityState& state, const TarvioSettings& settings,
                  const QDateTime& at);

// The listening pulse: 1 + 0.07 sin(7t), t in seconds since 1970.
double recognitionPulse(const QDateTime& at);
// How far the ring around the artwork runs, 0…1.
double albumProgress(double position, double duration);
// Heights of the five level bars at t seconds since 1970; 5 each while paused.
QList<double> levelBarHeights(bool playing, double t);

// The accessibility name of an activity, in English.
QString miniActivityLabel(MiniActivity activity);

// What a click on the pill's activity does.
struct OpenTarget {
    enum class Kind { tab, keyboardUnlock, meetingPreview };
    Kind kind = Kind::tab;
    IslandTab tab = IslandTab::home;
    bool operator==(const OpenTarget&) const = default;
};
OpenTarget openTarget(MiniActivity activity);

} // namespace tarvio::pill
