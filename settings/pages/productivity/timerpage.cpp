#include "settings/pages/productivity/timerpage.h"

#include "model/localizer.h"

#include <QVariantMap>
#include <cmath>
#include <limits>

namespace tarvio {

namespace {

// Whole units by dropping the fraction; what no int holds stays at its end.
qint64 whole(double value)
{
    if (!std::isfinite(value))
        return value > 0 ? std::numeric_limits<qint64>::max() / 2 : 0;
    if (value >= double(std::numeric_limits<qint64>::max() / 2))
        return std::numeric_limits<qint64>::max() / 2;
    if (value <= double(std::numeric_limits<qint64>::min() / 2))
        return std::numeric_limits<qint64>::min() / 2;
    return qint64(value);
}

} // namespace

TimerPage::TimerPage(std::function<QString()> language, QObject* parent)
    : QObject(parent), m_language(std::move(language))
{
}

QString TimerPage::language() const { return m_language ? m_language() : QStringLiteral("system"); }

QString TimerPage::tr(const QString& english) const { return Localizer::translate(english, language()); }

QString TimerPage::remainingText(double seconds)
{
    const qint64 s = std::isnan(seconds) || seconds < 0 ? 0 : whole(seconds);
    return QString::asprintf("%lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
}

QString TimerPage::sessionUnit(double every, const QString& language)
{
    const qint64 n = whole(every);
    if (n >= 2 && n <= 4) {
        const QString resolved = Localizer::resolvedLanguage(language);
        if (resolved == QLatin1String("ru"))
            return QString::fromUtf8("сессии");
        if (resolved == QLatin1String("uk"))
            return QString::fromUtf8("сесії");
        if (resolved == QLatin1String("pl"))
            return QStringLiteral("sesje");
    }
    return Localizer::translate(QStringLiteral("sessions"), language);
}

QString TimerPage::statusText(bool started, double remaining) const
{
    return started ? remainingText(remaining) : tr(QStringLiteral("No active timer"));
}

QString TimerPage::minutesText(double minutes) const
{
    return QString::number(whole(minutes)) + QLatin1Char(' ') + tr(QStringLiteral("min"));
}

QString TimerPage::countText(int count, const QString& unit) const
{
    return QString::number(count) + QLatin1Char(' ') + tr(unit);
}

QVariantList TimerPage::durationOptions() const
{
    QVariantList options;
    for (int m : durations)
        options << QVariantMap{{QStringLiteral("title"), QStringLiteral("%1 min").arg(m)},
                               {QStringLiteral("value"), double(m)}};
    return options;
}

QVariantList TimerPage::quickStarts() const
{
    QVariantList list;
    for (int m : quickMinutes)
        list << QVariantMap{{QStringLiteral("minutes"), m}, {QStringLiteral("title"), minutesText(m)}};
    return list;
}

} // namespace tarvio
