#include "settings/pages/system/keepawakepage.h"

#include "model/localizer.h"
#include "platform/clock.h"

#include <QLocale>
#include <QVariantMap>
#include <algorithm>

namespace tarvio {

KeepAwakePage::KeepAwakePage(Clock& clock, Host host, QObject* parent)
    : QObject(parent), m_clock(clock), m_host(std::move(host))
{
    const QTime ahead = m_clock.now().addSecs(3600).time();
    m_hour = ahead.hour();
    m_minute = ahead.minute();
}

bool KeepAwakePage::awake() const { return m_host.isAwake && m_host.isAwake(); }

void KeepAwakePage::setAwake(bool on)
{
    if (on == awake())
        return;
    if (on)
        start(std::nullopt);
    else if (m_host.stopAwake)
        m_host.stopAwake();
}

QString KeepAwakePage::untilText() const
{
    const auto until = m_host.awakeUntil ? m_host.awakeUntil() : std::nullopt;
    if (!until)
        return {};
    return QLocale::system().toString(until->toLocalTime().time(), QLocale::ShortFormat);
}

QVariantList KeepAwakePage::durations() const
{
    const QString language = m_host.language ? m_host.language() : QStringLiteral("system");
    const QString unit = Localizer::translate(QStringLiteral("min"), language);
    QVariantList list;
    for (int n : quickMinutes)
        list << QVariantMap{{QStringLiteral("minutes"), n},
                            {QStringLiteral("title"), QString::number(n) + QLatin1Char(' ') + unit}};
    return list;
}

void KeepAwakePage::setDeadlineHour(int hour)
{
    hour = std::clamp(hour, 0, 23);
    if (hour == m_hour)
        return;
    m_hour = hour;
    Q_EMIT deadlineChanged();
}

void KeepAwakePage::setDeadlineMinute(int minute)
{
    minute = std::clamp(minute, 0, 59);
    if (minute == m_minute)
        return;
    m_minute = minute;
    Q_EMIT deadlineChanged();
}

QDateTime KeepAwakePage::deadline(int hour, int minute, const QDateTime& now)
{
    const QDateTime local = now.toLocalTime();
    QDateTime chosen(local.date(), QTime(hour, minute), local.timeSpec());
    // A time that does not exist today (a clock change) is skipped ahead.
    if (!chosen.isValid())
        chosen = QDateTime(local.date(), QTime(hour, minute).addSecs(3600), local.timeSpec());
    if (chosen <= now) {
        const QDateTime next = chosen.addDays(1);
        if (next.isValid())
            chosen = next;
    }
    return chosen;
}

void KeepAwakePage::startFor(int minutes) { start(m_clock.now().addSecs(qint64(minutes) * 60)); }

void KeepAwakePage::startUntilDeadline() { start(deadline(m_hour, m_minute, m_clock.now())); }

void KeepAwakePage::startUntilStopped() { start(std::nullopt); }

void KeepAwakePage::start(const std::optional<QDateTime>& until)
{
    if (m_host.startAwake)
        m_host.startAwake(until, true);
}

void KeepAwakePage::refresh()
{
    Q_EMIT changed();
    Q_EMIT languageChanged();
}

} // namespace tarvio
