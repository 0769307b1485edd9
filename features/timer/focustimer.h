#pragma once

#include "model/islandcontext.h"
#include "model/islandbanner.h"
#include "model/islandtab.h"
#include "model/miniactivity.h"
#include "model/tarviosettings.h"

#include <QDateTime>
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

// Timer, Pomodoro phases and focus statistics. The values live in the
// model; this reads and writes them whole through the host. Main thread.
class FocusTimer {
public:
    struct Host {
        std::function<TimerState()> timer;
        std::function<void(const TimerState&)> setTimer;
        std::function<FocusStatistics()> statistics;
        std::function<void(const FocusStatistics&)> setStatistics;
        // The width a completion banner takes over while the activity is live.
        std::function<double()> bannerActivityWidth;
        std::function<void()> closeTimerPreview; // when the timer's hover preview is open
    };

    FocusTimer(Clock& clock, Defaults& defaults, IslandContext& island, Host host);

    static constexpr auto totalKey = "tarvio.focusTotal";
    static constexpr auto todayKey = "tarvio.focusToday";
    static constexpr auto streakKey = "tarvio.focusStreak";
    static constexpr auto lastDayKey = "tarvio.lastFocusDay";
    static constexpr auto historyKey = "tarvio.focusHistory";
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

    double nextPomodoroBreakMinutes() const;
    std::vector<FocusDay> focusWeek() const;
    void recordFocusSession();

private:
    void layout();

    Clock& m_clock;
    Defaults& m_defaults;
    IslandContext& m_island;
    Host m_host;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace tarvio
