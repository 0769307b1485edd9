#include "features/timer/focustimer.h"

#include "model/unreadablevalue.h"
#include <nlohmann/json.hpp>

#include "features/timer/deferredtasks.h"
#include "platform/clock.h"
#include "platform/defaults.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

QString FocusTimer::focusDayKey(const QDateTime& date)
{
    const QDate d = date.toLocalTime().date();
    if (!d.isValid())
        return QStringLiteral("0000-00-00");
    return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
}

namespace {

QDate localDay(const QDateTime& t) { return t.toLocalTime().date(); }

} // namespace

FocusTimer::FocusTimer(Clock& clock, Defaults& defaults, IslandContext& island, Host host, QObject* parent)
    : QObject(parent), m_clock(clock), m_defaults(defaults), m_island(island), m_host(std::move(host))
{
}

TimerState FocusTimer::timer() const
{
    TimerState t = m_host.activity ? m_host.activity() : m_activity;
    t.duration = m_duration;
    t.remaining = m_remaining;
    t.end = m_end;
    return t;
}

void FocusTimer::setTimer(const TimerState& t)
{
    setValues(t.duration, t.remaining, t.end);
    if (m_host.setActivity)
        m_host.setActivity(t);
    else
        m_activity = t;
    Q_EMIT activityChanged();
}

void FocusTimer::setValues(double duration, double remaining, std::optional<QDateTime> end)
{
    if (duration == m_duration && remaining == m_remaining && end == m_end)
        return;
    m_duration = duration;
    m_remaining = remaining;
    m_end = std::move(end);
    Q_EMIT timerChanged();
}

void FocusTimer::setStatistics(const FocusStatistics& statistics)
{
    m_statistics = statistics;
    Q_EMIT statisticsChanged();
}

void FocusTimer::loadStatistics()
{
    Defaults& d = m_defaults;
    auto integer = [&](const char* key) {
        const auto v = d.integerValue(QString::fromLatin1(key));
        return v ? static_cast<int>(std::clamp<qint64>(*v, 0, std::numeric_limits<int>::max())) : 0;
    };
    FocusStatistics s;
    s.total = integer(totalKey);

    if (const auto stored = d.value(QString::fromLatin1(historyKey))) {
        if (const auto dict = stored->toDictionary()) {
            std::map<QString, int> history;
            bool valid = true;
            for (auto it = dict->begin(); it != dict->end() && valid; ++it) {
                valid = it->is_number_integer();
                if (valid)
                    history[QString::fromStdString(it.key())] = static_cast<int>(std::clamp<std::int64_t>(
                        it->get<std::int64_t>(), 0, std::numeric_limits<int>::max()));
            }
            if (valid)
                s.history = std::move(history);
            else
                m_unreadableHistory = stored;
        } else {
            m_unreadableHistory = stored;
        }
    }

    s.streak = integer(streakKey);
    if (const auto day = d.dateValue(QString::fromLatin1(lastDayKey)))
        s.lastFocusDay = *day;

    if (s.lastFocusDay) {
        const QDate today = m_clock.now().toLocalTime().date();
        const QDate last = s.lastFocusDay->toLocalTime().date();
        s.today = last == today ? integer(todayKey) : 0;
        if (last != today && last != today.addDays(-1))
            s.streak = 0;
    }
    setStatistics(s);
}

void FocusTimer::rollOverDay(const QDateTime& now)
{
    if (!m_statistics.lastFocusDay)
        return;
    const QDate today = now.toLocalTime().date();
    const QDate last = m_statistics.lastFocusDay->toLocalTime().date();
    if (last == today)
        return;
    const bool streakBroken = last != today.addDays(-1);
    if (m_statistics.today != 0 || (streakBroken && m_statistics.streak != 0)) {
        FocusStatistics s = m_statistics;
        s.today = 0;
        if (streakBroken)
            s.streak = 0;
        setStatistics(s);
    }
}

void FocusTimer::layout()
{
    m_island.layoutChanged();
}

void FocusTimer::startTimer()
{
    TimerState t = timer();
    t.completion.reset();
    t.started = true;
    const double seconds = t.remaining > 0 ? t.remaining : t.duration;
    t.end = m_clock.now().addMSecs(qint64(std::llround(seconds * 1000)));
    setTimer(t);
    layout();
}

void FocusTimer::pauseTimer()
{
    TimerState t = timer();
    if (t.end) {
        t.remaining = std::max(0.0, m_clock.now().msecsTo(*t.end) / 1000.0);
        t.end.reset();
        setTimer(t);
    }
    layout();
}

void FocusTimer::resetTimer()
{
    if (m_host.closeTimerPreview)
        m_host.closeTimerPreview();
    TimerState t = timer();
    t.started = false;
    t.isBreak = false;
    t.completion.reset();
    t.focusAlreadyCounted = false;
    t.end.reset();
    t.remaining = t.duration;
    setTimer(t);
    layout();
}

void FocusTimer::extendTimer()
{
    TimerState t = timer();
    if (!t.started)
        return;
    if (t.end)
        t.end = t.end->addSecs(60);
    t.remaining += 60;
    t.duration += 60;
    setTimer(t);
}

void FocusTimer::setTimerDuration(double minutes)
{
    TimerState t = timer();
    t.started = false;
    t.completion.reset();
    t.focusAlreadyCounted = false;
    t.duration = minutes * 60;
    t.remaining = t.duration;
    t.end.reset();
    setTimer(t);
}

void FocusTimer::completeTimer()
{
    TimerState t = timer();
    if (!t.started)
        return;
    const double width = m_host.bannerActivityWidth ? m_host.bannerActivityWidth() : 0;
    t.end.reset();
    t.remaining = 0;
    setTimer(t);
    m_island.playAlertSound(AlertSoundCategory::timers);

    IslandBanner banner;
    banner.replacingActivityWidth = width;
    if (!t.pomodoro) {
        t.started = false;
        setTimer(t);
        banner.title = QStringLiteral("Timer complete");
        banner.detail = QStringLiteral("Time is up");
        banner.symbol = QStringLiteral("timer");
        banner.preferredWidth = 310;
        m_island.showBanner(std::move(banner), true);
        layout();
        return;
    }

    const bool focusEnded = !t.isBreak;
    if (focusEnded && !t.focusAlreadyCounted) {
        recordFocusSession();
        t.focusAlreadyCounted = true;
    }
    t.completion = t.isBreak ? PomodoroCompletion::rest : PomodoroCompletion::focus;
    t.started = false;
    setTimer(t);
    m_island.setActiveTab(IslandTab::focus);

    banner.preferredWidth = 560;
    banner.persistent = true;
    banner.isPomodoroCompletion = true;
    if (focusEnded) {
        banner.title = QStringLiteral("Focus complete");
        banner.detail = QStringLiteral("Time for a break.");
        banner.symbol = QStringLiteral("checkmark.circle.fill");
        banner.primaryTitle = QStringLiteral("Take a break");
        banner.secondaryTitle = QStringLiteral("Skip break");
    } else {
        banner.title = QStringLiteral("Break complete");
        banner.detail = QStringLiteral("Time to focus.");
        banner.symbol = QStringLiteral("cup.and.saucer.fill");
        banner.primaryTitle = QStringLiteral("Start focus");
        banner.secondaryTitle = QStringLiteral("Five more minutes");
    }
    const PomodoroCompletionSteps steps = pomodoroCompletionSteps(focusEnded);
    std::weak_ptr<int> alive = m_life;
    auto action = [this, alive](PomodoroStep step) {
        return [this, alive, step] {
            if (alive.expired())
                return;
            switch (step) {
            case PomodoroStep::continueWithBreak: continuePomodoroWithBreak(); break;
            case PomodoroStep::continueWithFocus: continuePomodoroWithFocus(); break;
            case PomodoroStep::extendCompleted: extendCompletedPomodoro(); break;
            }
            m_island.dismissBanner();
        };
    };
    banner.primaryAction = action(steps.primary);
    banner.secondaryAction = action(steps.secondary);
    m_island.showBanner(std::move(banner), true);
    layout();
}

void FocusTimer::startOrOpenPomodoro()
{
    if (!timer().started) {
        TimerState t = timer();
        t.pomodoro = true;
        t.isBreak = false;
        setTimer(t);
        setTimerDuration(m_island.settings().pomodoroWork);
        startTimer();
    }
    m_island.setActiveTab(IslandTab::focus);
    if (!m_island.isExpanded())
        m_island.toggleExpanded(IslandTab::focus);
    layout();
}

void FocusTimer::continuePomodoroWithBreak()
{
    TimerState t = timer();
    if (t.completion != PomodoroCompletion::focus)
        return;
    t.isBreak = true;
    setTimer(t);
    setTimerDuration(nextPomodoroBreakMinutes());
    startTimer();
}

void FocusTimer::continuePomodoroWithFocus()
{
    TimerState t = timer();
    if (!t.completion)
        return;
    t.isBreak = false;
    setTimer(t);
    setTimerDuration(m_island.settings().pomodoroWork);
    startTimer();
}

void FocusTimer::extendCompletedPomodoro()
{
    TimerState t = timer();
    if (!t.completion)
        return;
    t.completion.reset();
    t.duration = 300;
    t.remaining = 300;
    setTimer(t);
    startTimer();
}

void FocusTimer::readyWorkPeriod()
{
    const double work = m_island.settings().pomodoroWork * 60;
    setValues(work, work, m_end);
    Q_EMIT activityChanged();
}

double FocusTimer::nextPomodoroBreakMinutes() const
{
    const TarvioSettings& s = m_island.settings();
    const double raw = std::isfinite(s.pomodoroLongBreakEvery) ? std::trunc(s.pomodoroLongBreakEvery) : 1;
    const qint64 every = std::max<qint64>(1, raw >= 1e15 ? qint64(1e15) : qint64(raw));
    const int n = m_statistics.total;
    return n > 0 && n % every == 0 ? s.pomodoroLongBreak : s.pomodoroBreak;
}

std::vector<FocusDay> FocusTimer::focusWeek() const
{
    const QDateTime now = m_clock.now();
    const FocusStatistics stats = m_statistics;
    std::vector<FocusDay> week;
    for (int n = 6; n >= 0; --n) {
        const QDateTime day = now.addDays(-n);
        if (!day.isValid())
            continue;
        const auto it = stats.history.find(focusDayKey(day));
        week.push_back({day, it == stats.history.end() ? 0 : it->second});
    }
    return week;
}

void FocusTimer::recordFocusSession()
{
    const QDateTime now = m_clock.now();
    FocusStatistics stats = m_statistics;
    stats.history[focusDayKey(now)] += 1;
    QDateTime cutoff = now.addDays(-historyDays);
    if (!cutoff.isValid())
        cutoff = now;
    const QString oldest = focusDayKey(cutoff);
    std::erase_if(stats.history, [&](const auto& entry) { return entry.first < oldest; });

    const QDate today = localDay(now);
    if (stats.lastFocusDay && localDay(*stats.lastFocusDay) == today) {
        stats.today += 1;
    } else {
        const bool yesterday = stats.lastFocusDay && localDay(*stats.lastFocusDay) == today.addDays(-1);
        stats.today = 1;
        stats.streak = yesterday ? stats.streak + 1 : 1;
    }
    stats.lastFocusDay = now;
    stats.total += 1;
    setStatistics(stats);

    m_defaults.setInteger(QString::fromLatin1(totalKey), stats.total);
    m_defaults.setInteger(QString::fromLatin1(todayKey), stats.today);
    m_defaults.setInteger(QString::fromLatin1(streakKey), stats.streak);
    m_defaults.setDate(QString::fromLatin1(lastDayKey), now);
    nlohmann::json history = nlohmann::json::object();
    for (const auto& [key, count] : stats.history)
        history[key.toStdString()] = count;
    if (m_unreadableHistory) {
        setAside(m_defaults, QString::fromLatin1(unreadableHistoryKey), *m_unreadableHistory);
        m_unreadableHistory.reset();
    }
    m_defaults.setValue(QString::fromLatin1(historyKey), DefaultsValue::dictionary(history));
}

void FocusTimer::countDown(const QDateTime& now)
{
    const auto finish = end();
    if (!finish)
        return;
    const double left = std::max(0.0, now.msecsTo(*finish) / 1000.0);
    setValues(duration(), left, finish);
    if (remaining() == 0)
        completeTimer();
}

} // namespace tarvio
