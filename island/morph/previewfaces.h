#pragma once

#include "model/miniactivity.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace tarvio::morph {

// Texts are English keys unless `translate` is false (clock digits,
// titles from data, the literal "REC").
struct FaceText {
    QString text;
    bool translate = true;
    bool operator==(const FaceText&) const = default;
};

// A round icon control or a labelled action of a preview; `id` names what
// it runs (see MorphHost::trigger).
struct Control {
    QString id;
    QString symbol;
    QString label;
    bool prominent = false;
    bool operator==(const Control&) const = default;
};

// ---- timer and stopwatch ----

struct TimeState {
    bool stopwatch = false;
    bool pomodoro = false;
    bool isBreak = false;
    bool running = false; // the countdown has an end / the stopwatch a start
};
// Colours are "#rrggbb" of the dark system palette.
QString timeTint(const TimeState& s);
QString timeSymbol(const TimeState& s);
QString timeHeading(const TimeState& s);
// "Paused" shows only for a countdown that has no end.
bool timeShowsPaused(const TimeState& s);
QList<Control> timeControls(const TimeState& s);
// The countdown's text (rounded up, "%02d:%02d") or the stopwatch's
// (truncated, "%d:%02d").
QString timeClock(const TimeState& s, double seconds);
// Seconds on the stopwatch at `now`.
double stopwatchSeconds(double elapsed, const std::optional<QDateTime>& started, const QDateTime& now);
// Seconds left on a countdown at `now`: to its end while running, else the
// stored remainder.
double countdownSeconds(double remaining, const std::optional<QDateTime>& end, const QDateTime& now);

// ---- keep-awake ----

struct AwakeState {
    std::optional<QDateTime> until;
    std::optional<QDateTime> started;
};
// The large text: the time left with an end, else the time spent.
QString awakeClock(const AwakeState& s, const QDateTime& now);
// The heading's small text: the time spent, only while there is an end.
std::optional<QString> awakeSpent(const AwakeState& s, const QDateTime& now);
QList<Control> awakeControls();

// ---- recording and song recognition ----

struct RecognitionState {
    bool listening = false;
    QString title;
    QString artist;
    QString message;
    QString artwork;  // address of the cover, empty when none
    QString musicURL; // address of the song, empty when none
};
inline constexpr auto noMatchMessage = "No match. Try again near the music.";
inline constexpr auto microphoneMessage = "Allow microphone access in System Settings.";
inline constexpr auto microphoneSettingsAddress = "x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone";

FaceText activityStatus(MiniActivity activity, const RecognitionState& r);
FaceText activityHeading(MiniActivity activity, const RecognitionState& r);
// The recognition's second line, empty when none: the artist, else (not
// listening) the message.
FaceText activitySubtitle(MiniActivity activity, const RecognitionState& r);
QString activitySymbol(MiniActivity activity);
QString activityTint(MiniActivity activity);
// The artwork replaces the symbol once a finished run has one.
bool activityShowsArtwork(MiniActivity activity, const RecognitionState& r);
QList<Control> activityButtons(MiniActivity activity, const RecognitionState& r);
// "Open song" opens only secure web addresses.
bool openableSongAddress(const QString& address);

} // namespace tarvio::morph
