#pragma once

#include "model/miniactivity.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tarvio::timer {

using Translate = std::function<QString(const QString&)>;

// "m:ss" or "h:mm:ss" of whole seconds truncated toward zero; below zero 0:00.
QString clock(double seconds);
// The running faces' clock: raised to zero and rounded up to a whole second.
QString remainingClock(double remaining);
// The home card's "mm:ss": whole minutes (past 59 too) and seconds rounded
// up; below zero and not finite 00:00.
QString cardClock(double seconds);

// The home card: its title and symbol for the phase, the time left and a
// status in order paused, break, flow (texts are English keys).
struct HomeCard {
    QString title, symbol, time, status;
    bool operator==(const HomeCard&) const = default;
};
HomeCard homeCard(bool pomodoro, bool isBreak, bool started, bool hasEnd, double remaining);

// The ring's filled share: remaining / duration, or the remaining seconds
// themselves for a length below one second; always within 0...1.
double ringFraction(double remaining, double duration);

enum class Face { completed, runningPomodoro, runningTimer, pomodoroSetup, timerSetup };
Face chooseFace(std::optional<PomodoroCompletion> completion, bool pomodoro, bool started);
QString faceName(Face face);

bool modeSwitchShown(bool started, bool completionWaits, bool pomodoroOnly);
// The height a face may use below the mode switch.
double faceHeight(double readerHeight, bool switchShown);

// What choosing "Standard" or "Pomodoro" does to the countdown.
struct ModeChoice {
    bool pomodoro = false;
    double minutes = 15;
    bool operator==(const ModeChoice&) const = default;
};
ModeChoice modeChoice(const QString& option, double pomodoroWork);

enum class Accent { orange, cyan, yellow };
Accent timerAccent(bool pomodoro, bool isBreak);
QString accentColor(Accent accent);

// Whole minutes as digits, truncated and saturated.
QString wholeMinutes(double minutes);
// The unit under the presets: Russian keeps its own, whatever the table says.
QString presetUnit(const QString& resolvedLanguage, const Translate& tr);

// The presets of the setup and of the "Start again" column.
const std::vector<double>& presetMinutes();
QString presetAccessibility(double minutes, const Translate& tr);
QString customButtonTitle(double durationSeconds, const Translate& tr);

// One button of the completed card.
struct CardAction {
    enum class Op { breakNext, focusNext, extend };
    QString title;
    QString color; // "cyan", "yellow" or "white"
    bool filled = false;
    Op op = Op::extend;
    bool operator==(const CardAction&) const = default;
};
std::vector<CardAction> completedActions(PomodoroCompletion completion, double nextBreakMinutes, const Translate& tr);

// A Pomodoro setup card's length and accessibility label.
QString cardLength(double minutes, const Translate& tr);
QString cardAccessibility(const QString& title, const QString& subtitle, double minutes, const Translate& tr);

// The statistics chips and the week's bars.
QString statLabel(const QString& label, const Translate& tr);
double weekBarHeight(int count);

// Whether a strip entry is the chosen one (exact comparison).
bool characterSelected(const QString& name, const QString& chosen);

} // namespace tarvio::timer
