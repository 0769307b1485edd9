#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace tarvio {

// State of other parts that decides which live activities show. The model
// keeps it as plain published values; the timer, stopwatch, recording,
// recognition, keep-awake, meeting, keyboard-cleaning and media parts write
// it through AppModel::updateLiveActivityInputs.
struct LiveActivityInputs {
    bool keyboardCleaning = false;
    bool timerStarted = false; // a countdown is in progress, running or paused
    bool pomodoro = false;
    bool timerIsBreak = false;
    bool focusAlreadyCounted = false;
    std::optional<QDateTime> stopwatchStarted;
    double stopwatchElapsed = 0;
    bool screenRecordingActive = false;
    bool recognitionVisible = false;
    bool recognitionListening = false;
    bool isAwake = false;
    std::optional<QDateTime> meetingStarted;
    std::optional<QString> meetingBundleID;
    QString meetingName;
    // What is playing, as the media area reports it.
    bool musicHasSource = false;
    std::optional<QString> mediaBundleID;
    bool musicIsPlaying = false;
    bool pausedMediaExpired = false; // paused long enough to hide

    bool operator==(const LiveActivityInputs&) const = default;
};

// What the island logic borrows from other parts; each is skipped (or
// reads as empty) while unset.
struct IslandHooks {
    // The calling application that owns a bundle identifier.
    std::function<std::optional<QString>(const std::optional<QString>& bundleID)> callingAppOwner;
    // Closes the settings window if it is open.
    std::function<void()> closeSettingsWindow;
    // Text and image clips in the history: the clipboard tab's height.
    std::function<std::pair<int, int>()> clipCounts;
};

} // namespace tarvio
