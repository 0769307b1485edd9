#include "features/system/breakreminders.h"

#include "model/localizer.h"
#include "platform/defaults.h"
#include "platform/focusstatus.h"
#include "platform/idletime.h"

#include <cmath>

namespace tarvio {

const QStringList& BreakReminders::kinds()
{
    static const QStringList kinds{QStringLiteral("lookAway"), QStringLiteral("stand"), QStringLiteral("water")};
    return kinds;
}

namespace {
constexpr BreakReminderKind kKinds[] = {BreakReminderKind::lookAway, BreakReminderKind::stand,
                                        BreakReminderKind::water};

QString key(BreakReminderKind kind) { return QLatin1String(BreakReminders::keyPrefix) + rawValue(kind); }
} // namespace

QString rawValue(BreakReminderKind kind)
{
    switch (kind) {
    case BreakReminderKind::lookAway:
        return QStringLiteral("lookAway");
    case BreakReminderKind::stand:
        return QStringLiteral("stand");
    case BreakReminderKind::water:
        return QStringLiteral("water");
    }
    return {};
}

std::optional<BreakReminderKind> breakReminderKindFromRawValue(const QString& raw)
{
    for (BreakReminderKind kind : kKinds)
        if (rawValue(kind) == raw)
            return kind;
    return std::nullopt;
}

BreakReminders::BreakReminders(Clock& clock, Defaults& defaults, IslandContext& island, Host host)
    : m_clock(clock), m_defaults(defaults), m_island(island), m_host(std::move(host))
{
}

BreakReminders::~BreakReminders() { *m_alive = false; }

double BreakReminders::intervalSeconds(double minutes)
{
    if (!std::isfinite(minutes))
        return 20 * 60;
    return 60 * std::max(1.0, std::min(minutes, 240.0));
}

bool BreakReminders::enabled(BreakReminderKind kind, const TarvioSettings& s)
{
    switch (kind) {
    case BreakReminderKind::lookAway:
        return s.lookAwayRemindersEnabled;
    case BreakReminderKind::stand:
        return s.standRemindersEnabled;
    case BreakReminderKind::water:
        return s.waterRemindersEnabled;
    }
    return false;
}

double BreakReminders::intervalSeconds(BreakReminderKind kind, const TarvioSettings& s)
{
    switch (kind) {
    case BreakReminderKind::lookAway:
        return intervalSeconds(s.lookAwayReminderMinutes);
    case BreakReminderKind::stand:
        return intervalSeconds(s.standReminderMinutes);
    case BreakReminderKind::water:
        return intervalSeconds(s.waterReminderMinutes);
    }
    return 20 * 60;
}

BreakReminderDecision BreakReminders::decide(bool on, const std::optional<QDateTime>& kept, const QDateTime& now,
                                             double interval, bool quiet, bool delivered)
{
    if (!on)
        return {};
    const QDateTime next = now.addMSecs(qint64(interval * 1000));
    if (!kept)
        return {next, false};
    if (*kept <= now)
        return {next, !quiet && !delivered};
    return {kept, false};
}

IslandBanner BreakReminders::banner(BreakReminderKind kind, const QString& language)
{
    const char* title = "";
    const char* detail = "";
    const char* symbol = "";
    switch (kind) {
    case BreakReminderKind::lookAway:
        title = "Look away", detail = "20 seconds, 20 feet away.", symbol = "eye.fill";
        break;
    case BreakReminderKind::stand:
        title = "Stand up", detail = "Stand and stretch for a minute.", symbol = "figure.stand";
        break;
    case BreakReminderKind::water:
        title = "Drink water", detail = "Take a moment to drink some water.", symbol = "drop.fill";
        break;
    }
    IslandBanner b;
    b.title = Localizer::translate(QString::fromUtf8(title), language);
    b.detail = Localizer::translate(QString::fromUtf8(detail), language);
    b.symbol = QString::fromUtf8(symbol);
    b.preferredWidth = 380;
    return b;
}

void BreakReminders::loadNextDates()
{
    m_nextDates.clear();
    for (const QString& kind : kinds())
        if (const auto date = m_defaults.dateValue(QLatin1String(keyPrefix) + kind))
            m_nextDates[kind] = *date;
}

void BreakReminders::updateBreakReminders(const QDateTime& now)
{
    const TarvioSettings& s = m_island.settings();
    auto& dates = m_nextDates;

    bool anyOn = false, anyDue = false;
    for (BreakReminderKind kind : kKinds) {
        if (!enabled(kind, s))
            continue;
        anyOn = true;
        const auto it = dates.find(rawValue(kind));
        anyDue = anyDue || (it != dates.end() && it->second <= now);
    }
    if (!anyOn) {
        for (BreakReminderKind kind : kKinds)
            if (dates.erase(rawValue(kind)))
                m_defaults.remove(key(kind));
        return;
    }
    if (!anyDue) {
        apply(now, 0, false);
        return;
    }
    // The quiet readings answer later; until then the tick leaves the due
    // reminders alone.
    if (m_reading.busy())
        return;

    const bool busyNow = m_host.cameraInUse() || m_island.screenIsLocked() || m_host.screenRecordingActive();
    const auto token = m_reading.begin(m_clock);
    std::weak_ptr<bool> alive = m_alive;
    auto withIdle = [alive, this, token, now, busyNow](std::optional<double> idleRead) {
        if (!alive.lock())
            return;
        const double idle = std::max(0.0, idleRead.value_or(0.0));
        auto finish = [alive, this, token, now, idle](bool busy) {
            if (alive.lock() && m_reading.finish(token))
                apply(now, idle, busy);
        };
        FocusStatus* focus = m_host.focus();
        if (busyNow || !focus)
            finish(busyNow);
        else
            focus->read(finish);
    };
    if (IdleTime* idle = m_host.idleTime())
        idle->read(withIdle);
    else
        withIdle(std::nullopt);
}

void BreakReminders::apply(const QDateTime& now, double idle, bool busy)
{
    const TarvioSettings& s = m_island.settings();
    auto& dates = m_nextDates;
    bool delivered = false;
    for (BreakReminderKind kind : kKinds) {
        const QString raw = rawValue(kind);
        const double interval = intervalSeconds(kind, s);
        const bool quiet = busy || idle >= interval;
        const auto it = dates.find(raw);
        const std::optional<QDateTime> kept = it != dates.end() ? std::optional<QDateTime>(it->second) : std::nullopt;
        const BreakReminderDecision decision = decide(enabled(kind, s), kept, now, interval, quiet, delivered);
        if (decision.nextDate != kept) {
            if (decision.nextDate) {
                dates[raw] = *decision.nextDate;
                m_defaults.setDate(key(kind), *decision.nextDate);
            } else {
                dates.erase(raw);
                m_defaults.remove(key(kind));
            }
        }
        if (decision.shouldDeliver) {
            m_island.playAlertSound(AlertSoundCategory::timers, false);
            m_island.showBanner(banner(kind, s.language));
            delivered = true;
        }
    }
}

} // namespace tarvio
