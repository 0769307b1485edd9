#include "features/calls/meetingsession.h"

#include "features/calls/communicationapps.h"

#include <algorithm>
#include <vector>

namespace tarvio {

namespace {

double secondsBetween(const QDateTime& from, const QDateTime& to) { return double(from.msecsTo(to)) / 1000.0; }

} // namespace

std::optional<MeetingSession> MeetingSessionPolicy::update(const QSet<QString>& inputs, const QSet<QString>& activeCalls,
                                                           const std::map<QString, QDateTime>& startedDates,
                                                           const QDateTime& now)
{
    std::vector<QString> relevant;
    for (const QSet<QString>* set : {&inputs, &activeCalls})
        for (const QString& id : *set)
            if (CommunicationApps::names().count(id) && std::find(relevant.begin(), relevant.end(), id) == relevant.end())
                relevant.push_back(id);
    // Character-code order, so the choice between two does not depend on
    // the order of the sets.
    std::sort(relevant.begin(), relevant.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    auto clockDate = [&](const QString& id) -> std::optional<QDateTime> {
        const auto it = startedDates.find(id);
        if (it == startedDates.end() || !it->second.isValid())
            return std::nullopt;
        return it->second;
    };

    if (m_session && std::find(relevant.begin(), relevant.end(), m_session->bundleID) != relevant.end()) {
        m_lastInput = now;
        if (!m_seededNativeClock) {
            const auto d = clockDate(m_session->bundleID);
            if (d && *d < m_session->started && secondsBetween(*d, now) <= clockReach) {
                m_session->started = *d;
                m_seededNativeClock = true;
            }
        }
        return m_session;
    }
    if (m_session && relevant.empty() && m_lastInput && secondsBetween(*m_lastInput, now) < silenceAllowed)
        return m_session;
    if (relevant.empty()) {
        *this = MeetingSessionPolicy();
        return std::nullopt;
    }
    const QString& first = relevant.front();
    if (!m_candidate || m_candidate->bundle != first)
        m_candidate = Candidate{first, now};
    if (secondsBetween(m_candidate->date, now) >= promoteAfter) {
        auto d = clockDate(first);
        if (d && (*d > m_candidate->date || secondsBetween(*d, now) > clockReach))
            d.reset();
        m_session = MeetingSession{first, d.value_or(m_candidate->date)};
        m_lastInput = now;
        m_seededNativeClock = d.has_value();
    }
    return m_session;
}

} // namespace tarvio
