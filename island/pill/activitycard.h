#pragma once

#include "island/pill/activitystate.h"
#include "model/islandtab.h"
#include "model/miniactivity.h"

#include <QList>
#include <QString>

namespace tarvio {
struct TarvioSettings;
}

namespace tarvio::pill {

// What a control of the activity card does.
enum class CardAction {
    resetTimer,
    startTimer,
    pauseTimer,
    extendTimer,
    resetStopwatch,
    toggleStopwatch,
    stopRecording,
    cancelRecognition,
    openSong,
    copyResult,
    retryRecognition,
    openMeeting,
    stopAwake,
};
QString rawValue(CardAction action);
std::optional<CardAction> cardActionFromRawValue(const QString& raw);

struct CardControl {
    // circle: a symbol on a round plate; action: a tinted text action;
    // pill: a capsule text action; native: a plain push button.
    enum class Style { circle, action, pill, native, stop };
    CardAction action = CardAction::resetTimer;
    Style style = Style::circle;
    QString symbol;
    QString title; // translated; the accessibility name of a circle
    SrgbColor color = systemColor::white;
    bool operator==(const CardControl&) const = default;
};

// One live activity's card in the closed island: a symbol in a tinted
// circle, a title and a detail, a status line and the controls. Texts are
// ready to draw: words translated, data as it stands.
struct ActivityCard {
    enum class Status { none, timerBar, stopwatchClock };
    SrgbColor tint;
    QString symbol;
    QString title;
    QString detail;
    // Keep-awake's card has its stop control beside the texts and no rows below.
    bool compact = false;
    Status status = Status::none;
    double progress = 0; // the timer bar's filled fraction
    QString clock;       // the timer's time left or the stopwatch's time
    QList<CardControl> controls;
    IslandTab openTab = IslandTab::home;
};
ActivityCard activityCard(MiniActivity activity, const ActivityState& state, const TarvioSettings& settings,
                          const QDateTime& at);

// The timer bar: time left over the length (at least 1 s), within 0…1.
double timerProgress(double remaining, double duration);
// Where the card, its header and its top strip open the panel.
IslandTab cardTab(MiniActivity activity);
// What "Copy result" puts on the pasteboard: artist, spaced em dash, title.
QString recognitionResultText(const QString& artist, const QString& title);

} // namespace tarvio::pill
