#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <map>
#include <optional>

namespace tarvio {

// The meeting the island shows now.
struct MeetingSession {
    QString bundleID; // a key of CommunicationApps::names()
    QDateTime started;
    bool operator==(const MeetingSession&) const = default;
};

// What the meeting's own call controls allow.
struct MeetingControlAvailability {
    std::optional<bool> microphoneMuted; // none: no live controls were found
    bool canEnd = false;
    bool operator==(const MeetingControlAvailability&) const = default;
};

// Turns the once-a-second snapshots into one steady meeting: an
// application must be seen for a second to start one, a silence under five
// seconds keeps it, and the application's own call clock may date it back
// once.
class MeetingSessionPolicy {
public:
    static constexpr double promoteAfter = 1;
    static constexpr double silenceAllowed = 5;
    static constexpr double clockReach = 86'400;

    std::optional<MeetingSession> update(const QSet<QString>& inputs, const QSet<QString>& activeCalls,
                                         const std::map<QString, QDateTime>& startedDates, const QDateTime& at);

    const std::optional<MeetingSession>& session() const { return m_session; }

private:
    struct Candidate {
        QString bundle;
        QDateTime date;
    };
    std::optional<MeetingSession> m_session;
    std::optional<Candidate> m_candidate;
    std::optional<QDateTime> m_lastInput;
    bool m_seededNativeClock = false;
};

} // namespace tarvio
