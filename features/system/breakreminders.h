#pragma once

#include "model/islandcontext.h"
#include "model/alertsound.h"
#include "model/inflight.h"
#include "model/islandbanner.h"
#include "model/tarviosettings.h"
#include "platform/clock.h"

#include <QDateTime>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tarvio {

class Defaults;
class FocusStatus;
class IdleTime;

enum class BreakReminderKind { lookAway, stand, water };
QString rawValue(BreakReminderKind kind);
std::optional<BreakReminderKind> breakReminderKindFromRawValue(const QString& raw);

struct BreakReminderDecision {
    std::optional<QDateTime> nextDate;
    bool shouldDeliver = false;
    bool operator==(const BreakReminderDecision&) const = default;
};

// Look-away, stand-up and water reminders: one due date each, kept in the
// user defaults, checked on every tick and held back while the user is
// away or busy.
class BreakReminders {
public:
    struct Host {
        std::function<bool()> cameraInUse;
        std::function<bool()> screenRecordingActive;
        std::function<IdleTime*()> idleTime;
        std::function<FocusStatus*()> focus;
    };

    BreakReminders(Clock& clock, Defaults& defaults, IslandContext& island, Host host);
    ~BreakReminders();

    void updateBreakReminders(const QDateTime& now);
    // Start-up: the due dates kept in the user defaults.
    void loadNextDates();
    const std::map<QString, QDateTime>& nextDates() const { return m_nextDates; } // by raw value

    // Seconds: minutes kept within 1…240; 20 minutes when not finite.
    static double intervalSeconds(double minutes);
    static const QStringList& kinds(); // "lookAway", "stand", "water"
    static constexpr auto keyPrefix = "tarvio.breakReminder.next.";
    static bool enabled(BreakReminderKind kind, const TarvioSettings& settings);
    static double intervalSeconds(BreakReminderKind kind, const TarvioSettings& settings);
    static BreakReminderDecision decide(bool enabled, const std::optional<QDateTime>& kept, const QDateTime& now,
                                        double interval, bool quiet, bool delivered);
    static IslandBanner banner(BreakReminderKind kind, const QString& language);

    bool readingQuietState() const { return m_reading.busy(); }

private:
    void apply(const QDateTime& now, double idle, bool busy);

    Clock& m_clock;
    Defaults& m_defaults;
    IslandContext& m_island;
    Host m_host;
    InFlight m_reading;
    std::map<QString, QDateTime> m_nextDates;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
