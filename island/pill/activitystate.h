#pragma once

#include "model/islandappearance.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace tarvio::pill {

// What the closed island's activity views read of the model and the
// services at one moment; the view-model fills it, the rules are pure.
struct ActivityState {
    // Timer and Pomodoro.
    bool pomodoro = false;
    bool timerIsBreak = false;
    double timerRemaining = 0;
    double timerDuration = 0;
    std::optional<QDateTime> timerEnd; // none while paused
    // Stopwatch: the running time is elapsed plus the time since started.
    std::optional<QDateTime> stopwatchStarted;
    double stopwatchElapsed = 0;
    // Keep-awake.
    std::optional<QDateTime> awakeUntil;
    std::optional<QDateTime> awakeStarted;
    // Music; the position already advanced to the moment drawn.
    bool musicIsPlaying = false;
    double musicPosition = 0;
    double musicDuration = 0;
    SrgbColor musicTint;
    // Song recognition.
    bool recognitionListening = false;
    QString recognitionTitle;
    QString recognitionArtist;
    QString recognitionMessage; // English, translated when drawn
    bool recognitionHasSongAddress = false;
    // Meeting.
    QString meetingName;
    QString meetingElapsed; // already formatted for the moment drawn
    bool meetingHasApplication = false;
};

// The system colours the activities are drawn in (dark appearance).
namespace systemColor {
inline constexpr SrgbColor red{1.0, 0.271, 0.227, 1};
inline constexpr SrgbColor orange{1.0, 0.624, 0.039, 1};
inline constexpr SrgbColor yellow{1.0, 0.839, 0.039, 1};
inline constexpr SrgbColor green{0.188, 0.820, 0.345, 1};
inline constexpr SrgbColor blue{0.039, 0.518, 1.0, 1};
inline constexpr SrgbColor cyan{0.392, 0.824, 1.0, 1};
inline constexpr SrgbColor white{1, 1, 1, 1};
} // namespace systemColor

// Seconds from `from` to `to`, never negative; 0 when either is missing.
double secondsBetween(const std::optional<QDateTime>& from, const std::optional<QDateTime>& to);
// The stopwatch's running time at `at`.
double stopwatchTime(const ActivityState& state, const QDateTime& at);

} // namespace tarvio::pill
