#pragma once

#include "features/info/activityday.h"
#include "model/islandcontext.h"
#include "platform/activeapplication.h"
#include "platform/clock.h"
#include "platform/inputmonitor.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>
#include <map>
#include <optional>

namespace tarvio {

class Defaults;

// One day of the user's activity: counts only, never what was typed.
struct ActivityDay {
    QString date; // activityday::dateKey; empty only before the first rollover
    qint64 keys = 0;
    double distance = 0;     // pointer travel, logical pixels
    double focusSeconds = 0; // running Pomodoro work phases
    std::map<QString, double> applications; // seconds in front while active, by name
    bool operator==(const ActivityDay&) const = default;

    // Starts the day of `at` when the record holds another; the finished
    // day, unless it was the empty start record.
    std::optional<ActivityDay> rollover(const QDateTime& at);
};

namespace activity {

inline constexpr int historyDays = 30;
// A pointer jump this far between two motions is a warp, not travel.
inline constexpr double jumpLimit = 500;
inline constexpr double samplePeriod = 5;
inline constexpr double maximumStep = 6;
inline constexpr double idleSeconds = 60;

// The stored days, oldest first, today last; none when any is unreadable.
std::optional<QList<ActivityDay>> decodeDays(const QByteArray& bytes);
QByteArray encodeDays(const QList<ActivityDay>& days);
// What one sample adds: the time since the last, at most 6 seconds.
double sampleStep(double elapsed);

} // namespace activity

// The day's typing, pointer travel, focus and time per application, while
// the activity switch is on. It listens to the one input source and samples
// every 5 seconds, saving after each sample. Main thread.
class ActivityService final : public QObject {
    Q_OBJECT

public:
    static constexpr auto storageKey = "tarvio.activity";
    static constexpr auto unreadableKey = "tarvio.activity.unreadable";

    // `input` and `applications` may be null: nothing is counted from them.
    ActivityService(Clock& clock, Defaults& defaults, IslandContext& island, InputMonitor* input,
                    ActiveApplication* applications, QObject* parent = nullptr);
    ~ActivityService() override;

    const ActivityDay& today() const { return m_today; }
    const QList<ActivityDay>& history() const { return m_history; }
    bool running() const { return m_timer.isActive(); }

    void sync();
    void stop();
    void clear();
    // Whether a countdown runs (not paused); the Pomodoro and break flags
    // come from the island's inputs.
    void setCountdownRunning(std::function<bool()> running) { m_countdownRunning = std::move(running); }

    // One timer tick (tests call it through the clock).
    void sample();

Q_SIGNALS:
    void changed();

private:
    enum class Input { key, motion, click };
    void record(Input input);
    void rollover();
    void save();

    Clock& m_clock;
    Defaults& m_defaults;
    IslandContext& m_island;
    InputMonitor* m_input;
    ActiveApplication* m_applications;
    std::function<bool()> m_countdownRunning;

    ActivityDay m_today;
    QList<ActivityDay> m_history;
    bool m_storedUnreadable = false;

    InputMonitor::ListenerToken m_listener;
    ActiveApplication::Watch m_frontWatch;
    std::optional<QString> m_front; // the active application's name
    ClockTask m_timer;
    std::optional<QPointF> m_point;
    QDateTime m_lastSample;
    std::optional<QDateTime> m_lastInput;
};

} // namespace tarvio
