#include "features/timer/qml/timermodel.h"

#include "features/system/keepawakestate.h"
#include "features/timer/characterimport.h"
#include "features/timer/durationruler.h"
#include "features/timer/focustimer.h"
#include "features/timer/timerrules.h"
#include "features/timer/weekdays.h"
#include "island/state/appmodel.h"
#include "model/companions.h"
#include "model/localizer.h"

#include "platform/storedform.h"

#include <QUrl>

namespace tarvio {

TimerModel::TimerModel(AppModel& model, QObject* parent) : QObject(parent), m_model(model)
{
    m_now = storedform::secondsSince2001(m_model.clock().now());
    for (auto signal : {&AppModel::liveActivityInputsChanged, &AppModel::pomodoroCompletionChanged,
                        &AppModel::timerChanged, &AppModel::focusStatisticsChanged, &AppModel::settingsChanged})
        connect(&m_model, signal, this, &TimerModel::changed);
    connect(this, &TimerModel::changed, this, &TimerModel::liveChanged);
}

QString TimerModel::tr(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

QString TimerModel::face() const
{
    return timer::faceName(timer::chooseFace(m_model.pomodoroCompletion(), pomodoro(), started()));
}

bool TimerModel::modeSwitchShown() const
{
    return timer::modeSwitchShown(started(), m_model.pomodoroCompletion().has_value(),
                                  m_model.settings().extra.pomodoroOnly);
}

bool TimerModel::pomodoro() const { return m_model.pomodoro(); }
bool TimerModel::started() const { return m_model.timerStarted(); }
bool TimerModel::paused() const { return !m_model.focusTimer().end().has_value(); }
bool TimerModel::isBreak() const { return m_model.timerIsBreak(); }

QString TimerModel::completion() const
{
    const auto c = m_model.pomodoroCompletion();
    return !c ? QString() : *c == PomodoroCompletion::focus ? QStringLiteral("focus") : QStringLiteral("rest");
}

double TimerModel::duration() const { return m_model.focusTimer().duration(); }
QString TimerModel::durationClock() const { return timer::clock(duration()); }

double TimerModel::liveRemaining() const
{
    const FocusTimer& t = m_model.focusTimer();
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
    return formattedTime(m_model.settings(), *m_model.focusTimer().end());
}

QVariantList TimerModel::presets() const
{
    const auto translate = [this](const QString& s) { return tr(s); };
    const QString unit = timer::presetUnit(Localizer::resolvedLanguage(m_model.settings().language), translate);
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

bool TimerModel::timerSound() const { return m_model.settings().timerSound; }

QVariantList TimerModel::cards() const
{
    const auto translate = [this](const QString& s) { return tr(s); };
    const TarvioSettings& s = m_model.settings();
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
    const auto c = m_model.pomodoroCompletion();
    if (!c)
        return list;
    for (const auto& a : timer::completedActions(*c, m_model.focusTimer().nextPomodoroBreakMinutes(),
                                                 [this](const QString& s) { return tr(s); }))
        list << QVariantMap{{"title", a.title}, {"color", a.color}, {"filled", a.filled}};
    return list;
}

QVariantList TimerModel::stats() const
{
    const auto translate = [this](const QString& s) { return tr(s); };
    const FocusTimer& t = m_model.focusTimer();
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
    for (const FocusDay& d : m_model.focusTimer().focusWeek())
        list << QVariantMap{{"count", d.count},
                            {"height", timer::weekBarHeight(d.count)},
                            {"weekday", timer::narrowWeekday(d.day, locale)},
                            {"accessibility", timer::abbreviatedDate(d.day, locale) + QStringLiteral(": ")
                                                  + QString::number(d.count)}};
    return list;
}

QStringList TimerModel::characters() const { return companionCharacterNames(); }
QString TimerModel::character() const { return m_model.settings().pomodoroCharacter; }
QString TimerModel::customImagePath() const { return m_model.settings().pomodoroCustomImagePath; }
bool TimerModel::reduceMotion() const { return m_model.settings().reduceMotion; }

void TimerModel::holdTimeline(bool on)
{
    m_timelineHolds = std::max(0, m_timelineHolds + (on ? 1 : -1));
    const bool wanted = m_timelineHolds > 0;
    if (wanted == m_timeline.isActive())
        return;
    if (wanted) {
        tick();
        m_timeline.repeat(m_model.clock(), 0.1, [this] { tick(); });
    } else {
        m_timeline.cancel();
    }
}

void TimerModel::tick()
{
    m_now = storedform::secondsSince2001(m_model.clock().now());
    Q_EMIT nowChanged();
    Q_EMIT liveChanged();
}

void TimerModel::viewShown()
{
    if (m_model.settings().extra.pomodoroOnly && !started()) {
        TimerState t = m_model.focusTimer().timer();
        t.pomodoro = true;
        m_model.focusTimer().setTimer(t);
        m_model.setTimerDuration(m_model.settings().pomodoroWork);
    }
}

void TimerModel::chooseMode(const QString& option)
{
    const timer::ModeChoice choice = timer::modeChoice(option, m_model.settings().pomodoroWork);
    TimerState t = m_model.focusTimer().timer();
    t.pomodoro = choice.pomodoro;
    m_model.focusTimer().setTimer(t);
    m_model.setTimerDuration(choice.minutes);
}

void TimerModel::startPreset(double minutes)
{
    m_model.setTimerDuration(minutes);
    m_model.startTimer();
}

void TimerModel::setDurationSeconds(double seconds) { m_model.setTimerDuration(seconds / 60); }
void TimerModel::start() { m_model.startTimer(); }

void TimerModel::pauseOrResume()
{
    if (paused())
        m_model.startTimer();
    else
        m_model.pauseTimer();
}

void TimerModel::reset() { m_model.resetTimer(); }
void TimerModel::extend() { m_model.extendTimer(); }

void TimerModel::startCard(bool isBreak)
{
    const TarvioSettings& s = m_model.settings();
    m_model.setTimerDuration(isBreak ? s.pomodoroBreak : s.pomodoroWork);
    TimerState t = m_model.focusTimer().timer();
    t.isBreak = isBreak;
    m_model.focusTimer().setTimer(t);
    m_model.startTimer();
}

void TimerModel::completedAction(int index)
{
    const auto c = m_model.pomodoroCompletion();
    if (!c)
        return;
    const auto actions = timer::completedActions(*c, 0, [](const QString& s) { return s; });
    if (index < 0 || index >= static_cast<int>(actions.size()))
        return;
    switch (actions[static_cast<std::size_t>(index)].op) {
    case timer::CardAction::Op::breakNext: m_model.focusTimer().continuePomodoroWithBreak(); break;
    case timer::CardAction::Op::focusNext: m_model.focusTimer().continuePomodoroWithFocus(); break;
    case timer::CardAction::Op::extend: m_model.focusTimer().extendCompletedPomodoro(); break;
    }
}

void TimerModel::chooseCharacter(const QString& name)
{
    m_model.updateSettings([&name](TarvioSettings& s) { s.pomodoroCharacter = name; });
}

void TimerModel::toggleSound()
{
    m_model.updateSettings([](TarvioSettings& s) { s.timerSound = !s.timerSound; });
}

void TimerModel::importCharacter(const QUrl& picked)
{
    const companion::ImportResult r = companion::importCharacterImage(
        picked.isLocalFile() ? picked.toLocalFile() : picked.toString(),
        companion::charactersFolder(m_model.paths().dataFolder()));
    if (!r.ok()) {
        IslandBanner b;
        b.title = QStringLiteral("Could not add character");
        b.detail = r.error;
        b.symbol = QStringLiteral("exclamationmark.circle.fill");
        b.isWarning = true;
        m_model.showBanner(b, false);
        return;
    }
    m_model.updateSettings([&r](TarvioSettings& s) {
        s.pomodoroCustomImagePath = r.path;
        s.pomodoroCharacter = QStringLiteral("Custom");
    });
}

QString TimerModel::clockOf(double seconds) const { return timer::clock(seconds); }
double TimerModel::rulerPosition(double seconds) const { return ruler::position(seconds); }
double TimerModel::rulerAdjusted(double seconds, bool increasing) const { return ruler::adjusted(seconds, increasing); }

} // namespace tarvio
