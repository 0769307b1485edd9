#pragma once

#include "model/islandcontext.h"
#include "model/islandbanner.h"
#include "model/islandtab.h"
#include "model/miniactivity.h"
#include "model/tarviosettings.h"
#include "platform/defaults.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tarvio {

class Clock;
class Defaults;

// The one countdown and where it stands.
struct TimerState {
    double duration = 900; // seconds
    double remaining = 900;
    std::optional<QDateTime> end; // set while running
    bool started = false;
    bool pomodoro = false;
    bool isBreak = false;
    bool focusAlreadyCounted = false;
    std::optional<PomodoroCompletion> completion;
    bool operator==(const TimerState&) const = default;
};

struct FocusStatistics {
    int total = 0;
    int today = 0;
    int streak = 0;
    std::optional<QDateTime> lastFocusDay; // the moment of the last session
    std::map<QString, int> history;       // day key -> sessions
    bool operator==(const FocusStatistics&) const = default;
};

struct FocusDay {
    QDateTime day;
    int count = 0;
};

// Timer, Pomodoro phases and focus statistics. Owns the countdown's values
// and the statistics; the live activity's part of the state (started,
// Pomodoro, break, completion) is the host's. Main thread.
class FocusTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(double duration READ duration NOTIFY timerChanged)
    Q_PROPERTY(double remaining READ remaining NOTIFY timerChanged)
    Q_PROPERTY(int completedSessions READ completedSessions NOTIFY statisticsChanged)
    Q_PROPERTY(int sessionsToday READ sessionsToday NOTIFY statisticsChanged)
    Q_PROPERTY(int streakDays READ streakDays NOTIFY statisticsChanged)

public:
    struct Host {
        // The live activity's fields of the state; the countdown's own
        // values in what activity() gives are not read.
        std::function<TimerState()> activity;
        std::function<void(const TimerState&)> setActivity;
        // The width a completion banner takes over while the activity is live.
        std::function<double()> bannerActivityWidth;
        std::function<void()> closeTimerPreview; // when the timer's hover preview is open
    };

    FocusTimer(Clock& clock, Defaults& defaults, IslandContext& island, Host host, QObject* parent = nullptr);

    TimerState timer() const;
    void setTimer(const TimerState& timer);
    double duration() const { return m_duration; }
    double remaining() const { return m_remaining; }
    const std::optional<QDateTime>& end() const { return m_end; }
    // The countdown's values alone; the live activity stays as it is.
    void setValues(double duration, double remaining, std::optional<QDateTime> end);

    const FocusStatistics& statistics() const { return m_statistics; }
    void setStatistics(const FocusStatistics& statistics);
    int completedSessions() const { return m_statistics.total; }
    int sessionsToday() const { return m_statistics.today; }
    int streakDays() const { return m_statistics.streak; }
    // Start-up read of the statistics from the user defaults; a day that is
    // not today resets today's count, one before yesterday the streak.
    void loadStatistics();
    // A new local day since the last session: today's count and a broken
    // streak go back to zero.
    void rollOverDay(const QDateTime& now);
    // The tick: the time left follows the end; at zero the timer completes.
    void countDown(const QDateTime& now);

    static constexpr auto totalKey = "tarvio.focusTotal";
    static constexpr auto todayKey = "tarvio.focusToday";
    static constexpr auto streakKey = "tarvio.focusStreak";
    static constexpr auto lastDayKey = "tarvio.lastFocusDay";
    static constexpr auto historyKey = "tarvio.focusHistory";
    // Where a history that could not be read is kept before the first write.
    static constexpr auto unreadableHistoryKey = "tarvio.focusHistory.unreadable";
    static constexpr int historyDays = 90;
    // The history's key of a local day, "yyyy-MM-dd".
    static QString focusDayKey(const QDateTime& date);

    void startTimer();
    void pauseTimer();
    void resetTimer();
    void extendTimer();
    void setTimerDuration(double minutes);
    void completeTimer();

    void startOrOpenPomodoro();
    void continuePomodoroWithBreak();
    void continuePomodoroWithFocus();
    void extendCompletedPomodoro();

    // A completion's banner went and the island cleared the completion:
    // the next work period's length stands ready, not running.
    void readyWorkPeriod();

    double nextPomodoroBreakMinutes() const;
    std::vector<FocusDay> focusWeek() const;
    void recordFocusSession();

Q_SIGNALS:
    void timerChanged(); // duration, remaining or end
    void statisticsChanged();
    // The live activity's part: started, Pomodoro, break or completion.
    void activityChanged();

private:
    void layout();

    Clock& m_clock;
    Defaults& m_defaults;
    IslandContext& m_island;
    Host m_host;
    double m_duration = 900; // seconds
    double m_remaining = 900;
    std::optional<QDateTime> m_end; // set while running
    TimerState m_activity;          // without a host
    FocusStatistics m_statistics;
    std::optional<DefaultsValue> m_unreadableHistory;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace tarvio
