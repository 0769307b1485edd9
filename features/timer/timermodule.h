#pragma once

#include "model/islandcontext.h"
#include "platform/apppaths.h"
#include "platform/clock.h"

#include <QString>
#include <functional>
#include <memory>

namespace tarvio {

class Defaults;
class DesktopEffects;
class FocusTimer;
class InputMonitor;
class KnockService;
class Screens;
class TimerModel;

// The timer area: the countdown with its Pomodoro phases and statistics,
// the timer tab and home card, the pointer effects with the desktop
// companion, and the modifier-key taps. Counts down on the clock and
// follows the settings.
class TimerModule {
public:
    // Any may be null or unset: without the input monitor and the screens
    // there are no desktop effects, without the monitor no taps are heard.
    struct Platform {
        InputMonitor* input = nullptr;
        Screens* screens = nullptr;
        // A compositing manager runs; without one no overlay is shown.
        std::function<bool()> compositing;
        // What the taps can do beyond opening the island.
        std::function<void(const QString& word)> musicCommand;
        std::function<void()> toggleMicrophone;
    };

    // The running countdown's tick.
    static constexpr double tickPeriod = 0.5;
    // A new local day is looked for this often.
    static constexpr double rollOverPeriod = 60;

    TimerModule(Clock& clock, Defaults& defaults, const AppPaths& paths, IslandContext& island, Platform platform);
    ~TimerModule();

    static QString charactersFolder(const AppPaths& paths);

    // After the island's start-up read the settings: the statistics, the
    // length from the record and the countdown.
    void start();
    // Once the island's window is up: the pointer effects, the companion and
    // the taps follow the settings from now on.
    void startEffects();
    // The views' instances and the companions' folder.
    void publish();
    // At quit: the effects' windows and the taps go.
    void stop();

    FocusTimer& focusTimer() { return *m_timer; }
    const FocusTimer& focusTimer() const { return *m_timer; }
    TimerModel& tab() { return *m_tab; }
    DesktopEffects* effects() { return m_effects.get(); }
    KnockService* knocks() { return m_knocks.get(); }

    // A left or right press anywhere: the click ripple.
    void click();
    // The island took a Pomodoro completion's banner away.
    void completionDismissed();

private:
    void sync();
    void followTimer();

    Clock& m_clock;
    IslandContext& m_island;
    Platform m_platform;
    QString m_charactersFolder;
    bool m_started = false;
    ClockTask m_tick;
    ClockTask m_rollOver;
    std::unique_ptr<FocusTimer> m_timer;
    std::unique_ptr<TimerModel> m_tab;
    std::unique_ptr<DesktopEffects> m_effects;
    std::unique_ptr<KnockService> m_knocks;
    IslandContext::SettingsWatch m_watch;
};

} // namespace tarvio
