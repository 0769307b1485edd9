#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace tarvio {

// The compact live-activity kinds, in declaration order; raw values are the
// case names and also the identity.
enum class MiniActivity { music, keyboard, timer, stopwatch, recording, recognition, awake, meeting };

const QList<MiniActivity>& allMiniActivities();
// The order the model lists live activities in (differs from declaration).
const QList<MiniActivity>& liveMiniActivityOrder();
QString rawValue(MiniActivity activity);
// Exact, case-sensitive.
std::optional<MiniActivity> miniActivityFromRawValue(const QString& raw);

// The Pomodoro phase that has just ended and awaits the user's choice.
enum class PomodoroCompletion { focus, rest };

} // namespace tarvio
