#pragma once

namespace tarvio {

// What the two buttons of a Pomodoro completion banner do, by the phase
// that ended. Each then dismisses the banner.
enum class PomodoroStep { continueWithBreak, continueWithFocus, extendCompleted };

struct PomodoroCompletionSteps {
    PomodoroStep primary;
    PomodoroStep secondary;
};

constexpr PomodoroCompletionSteps pomodoroCompletionSteps(bool focusEnded)
{
    return focusEnded ? PomodoroCompletionSteps{PomodoroStep::continueWithBreak, PomodoroStep::continueWithFocus}
                      : PomodoroCompletionSteps{PomodoroStep::continueWithFocus, PomodoroStep::extendCompleted};
}

} // namespace tarvio
