#include "features/timer/qml/timermodel.h"

#include "features/system/keepawakestate.h"
#include "features/timer/characterimport.h"
#include "features/timer/durationruler.h"
#include "features/timer/focustimer.h"
#include "features/timer/timerrules.h"
#include "features/timer/weekdays.h"
#include "model/companions.h"
#include "model/islandcontext.h"
#include "model/tarviosettings.h"
#include "model/localizer.h"

#include "platform/storedform.h"

#include <QUrl>
#include <algorithm>

namespace tarvio {

TimerModel::TimerModel(Clock& clock, IslandContext& island, FocusTimer& timer, QString charactersFolder,
                       QObject* parent)
    : QObject(parent), m_clock(clock), m_island(island), m_timer(timer), m_charactersFolder(std::move(charactersFolder))
{
    m_now = storedform::secondsSince2001(m_clock.now());
    for (auto signal : {&FocusTimer::activityChanged, &FocusTimer::timerChanged, &FocusTimer::statisticsChanged})
        connect(&m_timer, signal, this, &TimerModel::changed);
    m_settingsWatch = m_island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); });
    connect(this, &TimerModel::changed, this, &TimerModel::liveChanged);
}

QString TimerModel::tr(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

QString TimerModel::face() const
{
    return timer::faceName(timer::chooseFace(m_island.pomodoroCompletion(), pomodoro(), started()));
}

bool TimerModel::modeSwitchShown() const
{
    return timer::modeSwitchShown(started(), m_island.pomodoroCompletion().has_value(),
                                  m_island.settings().extra.pomodoroOnly);
}

bool TimerModel::pomodoro() const { return m_island.liveActivityInputs().pomodoro; }
bool TimerModel::started() const { return m_island.liveActivityInputs().timerStarted; }
bool TimerModel::paused() const { return !m_timer.end().has_value(); }
bool TimerModel::isBreak() const { return m_island.liveActivityInputs().timerIsBreak; }

QString TimerModel::completion() const
{
    const auto c = m_island.pomodoroCompletion();
    return !c ? QString() : *c == PomodoroCompletion::focus ? QStringLiteral("focus") : QStringLiteral("rest");
}

double TimerModel::duration() const { return m_timer.duration(); }
QString TimerModel::durationClock() const { return timer::clock(duration()); }

double TimerModel::liveRemaining() const
{
    const FocusTimer& t = m_timer;
    // The Pomodoro face counts from the end at its own redraws.
    if (pomodoro() && t.end()) {
        const double left = storedform::secondsSince2001(*t.end()) - m_now;
        return std::max(left, 0.0);
    }
    return t.remaining();
}

QString TimerModel::clockText() const { return timer::remainingClock(liveRemaining()); }
double TimerModel::fraction() const { return timer::ringFraction(liveRemaining(), duration()); }
QString TimerModel::accent() const { return timer::accentColor(timer::timerAccent(pomodoro(), isBreak())); }

QString TimerModel::statusText() const
{
    if (paused())
        return tr(QStringLiteral("Paused"));
    if (pomodoro())
        return tr(isBreak() ? QStringLiteral("Break") : QStringLiteral("Focus"));
    return formattedTime(m_island.settings(), *m_timer.end());
}

QVariantList TimerModel::presets() const
{
    const auto translate = [this](const QString& s) { return tr(s); };
    const QString unit = timer::presetUnit(Localizer::resolvedLanguage(m_island.settings().language), translate);
    QVariantList list;
    for (double m : timer::presetMinutes())
        list << QVariantMap{{"minutes", m},
                            {"number", timer::wholeMinutes(m)},
                            {"unit", unit},
                            {"label", timer::wholeMinutes(m) + u' ' + tr(QStringLiteral("min"))},
                            {"accessibility", timer::presetAccessibility(m, translate)}};
    return list;
}

QString TimerModel::customTitle() const
{
    return timer::customButtonTitle(duration(), [this](const QString& s) { return tr(s); });
}

bool TimerModel::timerSound() const { return m_island.settings().timerSound; }

QVariantList TimerModel::cards() const
{
    const auto translate = [this](const QString& s) { return tr(s); };
    const TarvioSettings& s = m_island.settings();
    QVariantList list;
    list << QVariantMap{{"title", tr(QStringLiteral("Focus"))},
                        {"subtitle", tr(QStringLiteral("Deep work"))},
                        {"symbol", QStringLiteral("brain.head.profile")},
                        {"color", QStringLiteral("#73ffffff")},
                        {"isBreak", false},
                        {"length", timer::cardLength(s.pomodoroWork, translate)},
                        {"accessibility", timer::cardAccessibility(QStringLiteral("Focus"), QStringLiteral("Deep work"),
                                                                   s.pomodoroWork, translate)}};
    list << QVariantMap{{"title", tr(QStringLiteral("Break"))},
                        {"subtitle", tr(QStringLiteral("Take a break"))},
                        {"symbol", QStringLiteral("leaf.fill")},
                        {"color", QStringLiteral("#30d158")},
                        {"isBreak", true},
                        {"length", timer::cardLength(s.pomodoroBreak, translate)},
                        {"accessibility", timer::cardAccessibility(QStringLiteral("Break"), QStringLiteral("Take a break"),
                                                                   s.pomodoroBreak, translate)}};
    return list;
}

QVariantList TimerModel::completedActions() const
{
    QVariantList list;
    const auto c = m_island.pomodoroCompletion();
    if (!c)
        return list;
    for (const auto& a : timer::completedActions(*c, m_timer.nextPomodoroBreakMinutes(),
                                                 [this](const QString& s) { return tr(s); }))
        list << QVariantMap{{"title", a.title}, {"color", a.color}, {"filled", a.filled}};
    return list;
}

QVariantList TimerModel::stats() const
{
    const auto translate = [this](const QString& s) { return tr(s); };
    const FocusTimer& t = m_timer;
    QVariantList list;
    const auto chip = [&](const char* symbol, int count, const char* label) {
        list << QVariantMap{{"symbol", QString::fromLatin1(symbol)},
                            {"count", count},
                            {"label", timer::statLabel(QString::fromLatin1(label), translate)}};
    };
    chip("checkmark.circle.fill", t.sessionsToday(), "Today");
    chip("flame.fill", t.streakDays(), "Streak");
    chip("chart.bar.fill", t.completedSessions(), "Total");
    return list;
}

QVariantList TimerModel::week() const
{
    const QString locale = QLocale::system().name();
    QVariantList list;
    for (const FocusDay& d : m_timer.focusWeek())
        list << QVariantMap{{"count", d.count},
                            {"height", timer::weekBarHeight(d.count)},
                            {"weekday", timer::narrowWeekday(d.day, locale)},
                            {"accessibility", timer::abbreviatedDate(d.day, locale) + QStringLiteral(": ")
                                                  + QString::number(d.count)}};
    return list;
}

QStringList TimerModel::characters() const { return companionCharacterNames(); }
QString TimerModel::character() const { return m_island.settings().pomodoroCharacter; }
QString TimerModel::customImagePath() const { return m_island.settings().pomodoroCustomImagePath; }
bool TimerModel::reduceMotion() const { return m_island.settings().reduceMotion; }

void TimerModel::holdTimeline(bool on)
{
    m_timelineHolds = std::max(0, m_timelineHolds + (on ? 1 : -1));
    const bool wanted = m_timelineHolds > 0;
    if (wanted == m_timeline.isActive())
        return;
    if (wanted) {
        tick();
        m_timeline.repeat(m_clock, 0.1, [this] { tick(); });
    } else {
        m_timeline.cancel();
    }
}

void TimerModel::tick()
{
    m_now = storedform::secondsSince2001(m_clock.now());
    Q_EMIT nowChanged();
    Q_EMIT liveChanged();
}

void TimerModel::viewShown()
{
    if (m_island.settings().extra.pomodoroOnly && !started()) {
        TimerState t = m_timer.timer();
        t.pomodoro = true;
        m_timer.setTimer(t);
        m_timer.setTimerDuration(m_island.settings().pomodoroWork);
    }
}

void TimerModel::chooseMode(const QString& option)
{
    const timer::ModeChoice choice = timer::modeChoice(option, m_island.settings().pomodoroWork);
    TimerState t = m_timer.timer();
    t.pomodoro = choice.pomodoro;
    m_timer.setTimer(t);
    m_timer.setTimerDuration(choice.minutes);
}

void TimerModel::startPreset(double minutes)
{
    m_timer.setTimerDuration(minutes);
    m_timer.startTimer();
}

void TimerModel::setDurationSeconds(double seconds) { m_timer.setTimerDuration(seconds / 60); }
void TimerModel::start() { m_timer.startTimer(); }

void TimerModel::pauseOrResume()
{
    if (paused())
        m_timer.startTimer();
    else
        m_timer.pauseTimer();
}

void TimerModel::reset() { m_timer.resetTimer(); }
void TimerModel::extend() { m_timer.extendTimer(); }

void TimerModel::startCard(bool isBreak)
{
    const TarvioSettings& s = m_island.settings();
    m_timer.setTimerDuration(isBreak ? s.pomodoroBreak : s.pomodoroWork);
    TimerState t = m_timer.timer();
    t.isBreak = isBreak;
    m_timer.setTimer(t);
    m_timer.startTimer();
}

void TimerModel::startPlain(double minutes)
{
    TimerState t = m_timer.timer();
    t.pomodoro = false;
    t.isBreak = false;
    m_timer.setTimer(t);
    m_timer.setTimerDuration(minutes);
    m_timer.startTimer();
}

void TimerModel::startPomodoro()
{
    TimerState t = m_timer.timer();
    t.pomodoro = true;
    t.isBreak = false;
    m_timer.setTimer(t);
    m_timer.setTimerDuration(m_island.settings().pomodoroWork);
    m_island.setActiveTab(IslandTab::focus);
    m_timer.startTimer();
}

void TimerModel::setDefaultDuration(double minutes)
{
    const double m = std::clamp(minutes, 1.0, 120.0);
    m_island.updateSettings([m](TarvioSettings& s) { s.timerDurationMinutes = m; });
    m_timer.setTimerDuration(m);
}

void TimerModel::completedAction(int index)
{
    const auto c = m_island.pomodoroCompletion();
    if (!c)
        return;
    const auto actions = timer::completedActions(*c, 0, [](const QString& s) { return s; });
    if (index < 0 || index >= static_cast<int>(actions.size()))
        return;
    switch (actions[static_cast<std::size_t>(index)].op) {
    case timer::CardAction::Op::breakNext: m_timer.continuePomodoroWithBreak(); break;
    case timer::CardAction::Op::focusNext: m_timer.continuePomodoroWithFocus(); break;
    case timer::CardAction::Op::extend: m_timer.extendCompletedPomodoro(); break;
    }
}

void TimerModel::chooseCharacter(const QString& name)
{
    m_island.updateSettings([&name](TarvioSettings& s) { s.pomodoroCharacter = name; });
}

void TimerModel::toggleSound()
{
    m_island.updateSettings([](TarvioSettings& s) { s.timerSound = !s.timerSound; });
}

void TimerModel::importCharacter(const QUrl& picked)
{
    const companion::ImportResult r = companion::importCharacterImage(
        picked.isLocalFile() ? picked.toLocalFile() : picked.toString(),
        m_charactersFolder);
    if (!r.ok()) {
        IslandBanner b;
        b.title = QStringLiteral("Could not add character");
        b.detail = r.error;
        b.symbol = QStringLiteral("exclamationmark.circle.fill");
        b.isWarning = true;
        m_island.showBanner(b, false);
        return;
    }
    m_island.updateSettings([&r](TarvioSettings& s) {
        s.pomodoroCustomImagePath = r.path;
        s.pomodoroCharacter = QStringLiteral("Custom");
    });
}

QVariantMap TimerModel::homeCard() const
{
    const timer::HomeCard card = timer::homeCard(pomodoro(), isBreak(), started(), m_timer.end().has_value(),
                                                 m_timer.remaining());
    return {{QStringLiteral("title"), tr(card.title)},
            {QStringLiteral("symbol"), card.symbol},
            {QStringLiteral("time"), card.time},
            {QStringLiteral("status"), tr(card.status)}};
}

QString TimerModel::clockOf(double seconds) const { return timer::clock(seconds); }
double TimerModel::rulerPosition(double seconds) const { return ruler::position(seconds); }
double TimerModel::rulerAdjusted(double seconds, bool increasing) const { return ruler::adjusted(seconds, increasing); }

} // namespace tarvio
