#include "features/timer/timerrules.h"

#include "platform/base/saturating.h"

#include <algorithm>
#include <cmath>

namespace tarvio::timer {

QString clock(double seconds)
{
    const auto s = saturatingInt<std::int64_t>(seconds);
    if (s < 0)
        return QStringLiteral("0:00");
    if (s >= 3600)
        return QString::asprintf("%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                                 static_cast<long long>((s / 60) % 60), static_cast<long long>(s % 60));
    return QString::asprintf("%lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
}

QString remainingClock(double remaining)
{
    if (std::isnan(remaining))
        remaining = 0;
    return clock(std::ceil(std::max(remaining, 0.0)));
}

QString cardClock(double seconds)
{
    const std::int64_t whole = std::isfinite(seconds) ? saturatingInt<std::int64_t>(std::ceil(seconds)) : 0;
    const long long n = whole > 0 ? whole : 0;
    return QString::asprintf("%02lld:%02lld", n / 60, n % 60);
}

HomeCard homeCard(bool pomodoro, bool isBreak, bool started, bool hasEnd, double remaining)
{
    const bool onBreak = pomodoro && isBreak;
    HomeCard card;
    card.title = onBreak ? QStringLiteral("Break") : QStringLiteral("Focus timer");
    card.symbol = onBreak ? QStringLiteral("cup.and.saucer.fill") : QStringLiteral("timer");
    card.time = cardClock(remaining);
    if (!started)
        card.status = QStringLiteral("Ready when you are");
    else if (!hasEnd)
        card.status = QStringLiteral("Paused");
    else if (onBreak)
        card.status = QStringLiteral("Take a break");
    else
        card.status = QStringLiteral("Stay in your flow");
    return card;
}

double ringFraction(double remaining, double duration)
{
    const double f = duration >= 1 ? remaining / duration : remaining;
    if (std::isnan(f))
        return 0;
    return std::clamp(f, 0.0, 1.0);
}

Face chooseFace(std::optional<PomodoroCompletion> completion, bool pomodoro, bool started)
{
    if (completion && pomodoro)
        return Face::completed;
    if (started)
        return pomodoro ? Face::runningPomodoro : Face::runningTimer;
    return pomodoro ? Face::pomodoroSetup : Face::timerSetup;
}

QString faceName(Face face)
{
    switch (face) {
    case Face::completed: return QStringLiteral("completed");
    case Face::runningPomodoro: return QStringLiteral("runningPomodoro");
    case Face::runningTimer: return QStringLiteral("runningTimer");
    case Face::pomodoroSetup: return QStringLiteral("pomodoroSetup");
    case Face::timerSetup: return QStringLiteral("timerSetup");
    }
    return QStringLiteral("timerSetup");
}

bool modeSwitchShown(bool started, bool completionWaits, bool pomodoroOnly)
{
    return !started && !completionWaits && !pomodoroOnly;
}

double faceHeight(double readerHeight, bool switchShown)
{
    const double h = switchShown ? readerHeight - 39 : readerHeight;
    return std::isnan(h) ? 1 : std::max(h, 1.0);
}

ModeChoice modeChoice(const QString& option, double pomodoroWork)
{
    const bool pomodoro = option == QLatin1String("Pomodoro");
    return {pomodoro, pomodoro ? pomodoroWork : 15.0};
}

Accent timerAccent(bool pomodoro, bool isBreak)
{
    if (!pomodoro)
        return Accent::orange;
    return isBreak ? Accent::cyan : Accent::yellow;
}

QString accentColor(Accent accent)
{
    switch (accent) {
    case Accent::orange: return QStringLiteral("#ff9f0a");
    case Accent::cyan: return QStringLiteral("#64d2ff");
    case Accent::yellow: return QStringLiteral("#ffd60a");
    }
    return QStringLiteral("#ff9f0a");
}

QString wholeMinutes(double minutes) { return QString::number(saturatingInt<std::int64_t>(minutes)); }

QString presetUnit(const QString& resolvedLanguage, const Translate& tr)
{
    if (resolvedLanguage == QLatin1String("ru"))
        return QStringLiteral("мин");
    return tr(QStringLiteral("min"));
}

const std::vector<double>& presetMinutes()
{
    static const std::vector<double> presets = {1, 2, 3, 5, 10, 25};
    return presets;
}

QString presetAccessibility(double minutes, const Translate& tr)
{
    return tr(QStringLiteral("Start timer")) + u' ' + wholeMinutes(minutes) + u' ' + tr(QStringLiteral("min"));
}

QString customButtonTitle(double durationSeconds, const Translate& tr)
{
    return tr(QStringLiteral("Custom timer")) + QStringLiteral(" · ") + wholeMinutes(durationSeconds / 60) + u' '
         + tr(QStringLiteral("min"));
}

std::vector<CardAction> completedActions(PomodoroCompletion completion, double nextBreakMinutes, const Translate& tr)
{
    using Op = CardAction::Op;
    const QString fiveMore = tr(QStringLiteral("Five more minutes"));
    if (completion == PomodoroCompletion::focus) {
        const QString takeBreak = tr(QStringLiteral("Take a break")) + QStringLiteral(" · ") + wholeMinutes(nextBreakMinutes)
                                + u' ' + tr(QStringLiteral("min"));
        return {{takeBreak, QStringLiteral("cyan"), true, Op::breakNext},
                {fiveMore, QStringLiteral("white"), false, Op::extend},
                {tr(QStringLiteral("Skip break")), QStringLiteral("white"), false, Op::focusNext}};
    }
    return {{tr(QStringLiteral("Start focus")), QStringLiteral("yellow"), true, Op::focusNext},
            {fiveMore, QStringLiteral("white"), false, Op::extend}};
}

QString cardLength(double minutes, const Translate& tr) { return wholeMinutes(minutes) + u' ' + tr(QStringLiteral("min")); }

QString cardAccessibility(const QString& title, const QString& subtitle, double minutes, const Translate& tr)
{
    return tr(title) + QStringLiteral(", ") + tr(subtitle) + QStringLiteral(", ") + cardLength(minutes, tr);
}

QString statLabel(const QString& label, const Translate& tr)
{
    // Two of the chips read in lower case as they stand.
    if (label == QLatin1String("Streak"))
        return QStringLiteral("streak");
    if (label == QLatin1String("Total"))
        return QStringLiteral("total");
    return tr(label);
}

double weekBarHeight(int count) { return count <= 0 ? 5.0 : std::min(6.0 * count, 21.0); }

bool characterSelected(const QString& name, const QString& chosen) { return name == chosen; }

} // namespace tarvio::timer
