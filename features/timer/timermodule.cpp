#include "features/timer/timermodule.h"

#include "features/timer/characterimport.h"
#include "features/timer/desktopeffects.h"
#include "features/timer/focustimer.h"
#include "features/timer/knockservice.h"
#include "features/timer/qml/companionitem.h"
#include "features/timer/qml/effectwindows.h"
#include "features/timer/qml/timermodel.h"
#include "model/islandappearance.h"
#include "model/tarviosettings.h"
#include "platform/inputmonitor.h"
#include "platform/screens.h"
#include "platform/storedform.h"
#include "ui/qmlinstance.h"

namespace tarvio {

QString TimerModule::charactersFolder(const AppPaths& paths) { return companion::charactersFolder(paths.dataFolder()); }

TimerModule::TimerModule(Clock& clock, Defaults& defaults, const AppPaths& paths, IslandContext& island,
                         Platform platform)
    : m_clock(clock), m_island(island), m_platform(std::move(platform)), m_charactersFolder(charactersFolder(paths))
{
    // The live activity's part of the timer is the island's.
    m_timer = std::make_unique<FocusTimer>(clock, defaults, island, FocusTimer::Host{
        .activity =
            [&island] {
                const LiveActivityInputs& in = island.liveActivityInputs();
                TimerState t;
                t.started = in.timerStarted;
                t.pomodoro = in.pomodoro;
                t.isBreak = in.timerIsBreak;
                t.focusAlreadyCounted = in.focusAlreadyCounted;
                t.completion = island.pomodoroCompletion();
                return t;
            },
        .setActivity =
            [&island](const TimerState& t) {
                island.updateLiveActivityInputs([&t](LiveActivityInputs& in) {
                    in.timerStarted = t.started;
                    in.pomodoro = t.pomodoro;
                    in.timerIsBreak = t.isBreak;
                    in.focusAlreadyCounted = t.focusAlreadyCounted;
                });
                island.setPomodoroCompletion(t.completion);
            },
        .bannerActivityWidth = [&island] { return island.bannerActivityWidth(); },
        .closeTimerPreview = [&island] { island.closeActivityPreview(MiniActivity::timer); },
    });
    m_tab = std::make_unique<TimerModel>(clock, island, *m_timer, m_charactersFolder);

    if (m_platform.input && m_platform.screens) {
        InputMonitor& input = *m_platform.input;
        Screens& screens = *m_platform.screens;
        const auto compositing = [this] { return m_platform.compositing && m_platform.compositing(); };
        m_effects = std::make_unique<DesktopEffects>(clock, input, screens, DesktopEffects::Host{
            .extra = [&island] { return island.settings().extra; },
            .reduceMotion = [&island] { return island.settings().reduceMotion; },
            .displayID = [&island] { return island.settings().displayID; },
            .accent = [&island] { return QColor(accentColor(island.settings()).name()); },
            .screenLocked = [&island] { return island.screenIsLocked(); },
            .compositing = compositing,
            .modifiers = [&input] { return input.modifiers(); },
            .makeOverlay =
                [&screens, &clock](PointerDecoration& decoration) -> std::unique_ptr<EffectWindow> {
                    return std::make_unique<PointerOverlayWindow>(screens.space(), decoration,
                                                                  [&clock] { return clock.monotonicSeconds(); });
                },
            .makePet =
                [&screens, &clock, &island, compositing](const QString& character) -> std::unique_ptr<EffectWindow> {
                    return std::make_unique<PetWindow>(
                        screens.space(), character, [&clock] { return storedform::secondsSince2001(clock.now()); },
                        [&island] { return island.settings().reduceMotion; }, compositing);
                },
        });
    }
    if (m_platform.input) {
        InputMonitor& input = *m_platform.input;
        m_knocks = std::make_unique<KnockService>(clock, KnockService::Host{
            .extra = [&island] { return island.settings().extra; },
            .screenLocked = [&island] { return island.screenIsLocked(); },
            .secureInput = [] { return false; },
            .toggleExpanded = [&island](std::optional<IslandTab> tab) { island.toggleExpanded(tab); },
            .musicCommand =
                [this](const QString& word) {
                    if (m_platform.musicCommand)
                        m_platform.musicCommand(word);
                },
            .toggleMicrophone =
                [this] {
                    if (m_platform.toggleMicrophone)
                        m_platform.toggleMicrophone();
                },
            .listen =
                [&input](std::function<void(KnockService::Event)> fn) {
                    if (!fn) {
                        input.setOnKeys({});
                        return;
                    }
                    input.setOnKeys([fn](bool keyDown, std::uint32_t flags) {
                        fn({keyDown ? KnockService::Event::Type::keyDown : KnockService::Event::Type::flagsChanged,
                            flags});
                    });
                },
        });
    }
}

TimerModule::~TimerModule() = default;

void TimerModule::start()
{
    if (m_started)
        return;
    m_started = true;
    m_timer->loadStatistics();
    // Minutes come from the record, already clamped to a finite range.
    const double minutes = m_island.settings().timerDurationMinutes * 60;
    m_timer->setValues(minutes, minutes, m_timer->end());

    // Today's count reaches the history it was stored without.
    FocusStatistics stats = m_timer->statistics();
    if (stats.lastFocusDay && stats.today >= 1) {
        const QString day = FocusTimer::focusDayKey(*stats.lastFocusDay);
        if (!stats.history.count(day)) {
            stats.history[day] = stats.today;
            m_timer->setStatistics(stats);
        }
    }

    QObject::connect(m_timer.get(), &FocusTimer::timerChanged, m_timer.get(), [this] { followTimer(); });
    QObject::connect(m_timer.get(), &FocusTimer::statisticsChanged, m_timer.get(), [this] { followTimer(); });
    followTimer();
}

void TimerModule::followTimer()
{
    // The countdown ticks only while it runs.
    if (!m_timer->end())
        m_tick.cancel();
    else if (!m_tick.isActive())
        m_tick.repeat(m_clock, tickPeriod, [this] { m_timer->countDown(m_clock.now()); });
    // A new day is looked for only while there is a count it would reset.
    const FocusStatistics& stats = m_timer->statistics();
    if (!stats.lastFocusDay || (stats.today == 0 && stats.streak == 0))
        m_rollOver.cancel();
    else if (!m_rollOver.isActive())
        m_rollOver.repeat(m_clock, rollOverPeriod, [this] { m_timer->rollOverDay(m_clock.now()); });
}

void TimerModule::startEffects()
{
    if (m_watch)
        return;
    m_watch = m_island.watchSettings([this](const TarvioSettings&) { sync(); });
    sync();
}

void TimerModule::sync()
{
    if (m_effects)
        m_effects->sync();
    if (m_knocks)
        m_knocks->sync();
}

void TimerModule::publish()
{
    QmlInstance<FocusTimer>::set(m_timer.get());
    QmlInstance<TimerModel>::set(m_tab.get());
    PomodoroCompanionItem::setCharactersFolder(m_charactersFolder);
}

void TimerModule::stop()
{
    m_watch.reset();
    if (m_effects)
        m_effects->stop();
    if (m_knocks)
        m_knocks->stop();
}

void TimerModule::click()
{
    if (m_effects)
        m_effects->click();
}

void TimerModule::completionDismissed() { m_timer->readyWorkPeriod(); }

} // namespace tarvio
