#include "features/calls/meetingalerts.h"

#include "model/localizer.h"
#include "features/calls/meetingalertpanel.h"
#include "platform/base/saturating.h"

#include <algorithm>

namespace tarvio {

bool meetingJoinAddressAllowed(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    static const QStringList clients{QStringLiteral("zoommtg"), QStringLiteral("zoomus"), QStringLiteral("msteams"),
                                     QStringLiteral("webex"), QStringLiteral("webexteams")};
    return clients.contains(scheme);
}

MeetingAlerts::MeetingAlerts(Clock& clock, IslandContext& island, Host host) : m_clock(clock), m_island(island), m_host(std::move(host)) {}

MeetingAlerts::~MeetingAlerts() { *m_alive = false; }

void MeetingAlerts::updateCalendarAlerts(const QDateTime& now)
{
    const TarvioSettings& s = m_island.settings();
    if (!s.calendarAlerts || m_island.screenIsLocked())
        return;
    HomeCalendar* calendar = m_host.calendar();

    if (!m_lastCalendarRefresh || m_lastCalendarRefresh->msecsTo(now) >= refreshPeriod * 1000) {
        m_lastCalendarRefresh = now;
        if (calendar)
            calendar->refresh();
        std::erase_if(m_delivered, [&now](const auto& entry) {
            return entry.second.msecsTo(now) >= forgetAfter * 1000;
        });
    }

    for (auto it = m_snoozed.begin(); it != m_snoozed.end(); ++it) {
        if (it->second.due <= now) {
            const MeetingAlertEvent event = it->second.event;
            m_snoozed.erase(it);
            if (event.end > now)
                presentMeetingAlert(event, s.calendarFullscreenAlert, false);
            return; // one snoozed meeting per tick
        }
    }

    if (!calendar)
        return;
    const auto next = calendar->nextMeeting();
    if (!next || m_delivered.count(next->id))
        return;
    if (now.msecsTo(next->start) <= s.calendarMinutesBefore * 60 * 1000 && next->end > now) {
        m_delivered[next->id] = now;
        presentMeetingAlert(*next, s.calendarFullscreenAlert, false);
    }
}

std::optional<double> MeetingAlerts::secondsToNextUpdate(const QDateTime& now, double shortest) const
{
    const TarvioSettings& s = m_island.settings();
    if (!s.calendarAlerts)
        return std::nullopt;
    if (m_island.screenIsLocked() || !m_lastCalendarRefresh)
        return shortest;
    const auto secondsTo = [&now](const QDateTime& t) { return now.msecsTo(t) / 1000.0; };
    const double sinceRefresh = -secondsTo(*m_lastCalendarRefresh);
    double wait = refreshPeriod - sinceRefresh;
    if (sinceRefresh < answerWait)
        wait = std::min(wait, answerWait - sinceRefresh);
    for (const auto& [id, snoozed] : m_snoozed)
        wait = std::min(wait, secondsTo(snoozed.due));
    if (HomeCalendar* calendar = m_host.calendar()) {
        const auto next = calendar->nextMeeting();
        if (next && !m_delivered.count(next->id) && next->end > now)
            wait = std::min(wait, secondsTo(next->start) - s.calendarMinutesBefore * 60.0);
    }
    return std::max(wait, shortest);
}

void MeetingAlerts::join(const MeetingAlertEvent& event, bool preview)
{
    if (!preview) {
        if (event.joinURL && meetingJoinAddressAllowed(*event.joinURL)) {
            if (m_host.openURL)
                m_host.openURL(*event.joinURL);
        } else if (!event.joinURL && m_host.openCalendar) {
            m_host.openCalendar();
        }
    }
    m_island.dismissBanner();
}

void MeetingAlerts::presentMeetingAlert(const MeetingAlertEvent& event, bool fullscreen, bool preview)
{
    if (m_island.screenIsLocked())
        return;
    std::weak_ptr<bool> alive = m_alive;
    auto onJoin = [alive, this, event, preview] {
        if (alive.lock())
            join(event, preview);
    };
    auto onDismiss = [alive, this] {
        if (alive.lock())
            m_island.dismissBanner();
    };

    if (fullscreen) {
        MeetingAlertPanel* panel = m_host.panel();
        if (!panel)
            return;
        auto onSnooze = [alive, this, event, preview] {
            if (!alive.lock())
                return;
            if (!preview)
                m_snoozed[event.id] = Snoozed{event, m_clock.now().addMSecs(qint64(snoozeDelay * 1000))};
            if (m_host.rescheduled)
                m_host.rescheduled();
            m_island.dismissBanner();
        };
        panel->show(event, preview, onJoin, onDismiss, onSnooze);
        return;
    }

    const QString language = m_island.settings().language;
    auto L = [&language](const char* english) { return Localizer::translate(QString::fromUtf8(english), language); };
    const qint64 minutes = m_clock.now().secsTo(event.start) / 60;
    IslandBanner b;
    b.title = event.title;
    b.verbatimTitle = true; // a calendar title is data, not a key
    b.detail = minutes < 1 ? L("Meeting started")
                           : L("Starts in") + QLatin1Char(' ') + QString::number(minutes) + QLatin1Char(' ') + L("min");
    b.symbol = QStringLiteral("calendar");
    b.preferredWidth = 460;
    // An address that may not be opened counts as none: the action opens
    // the calendar instead.
    const bool joinable = event.joinURL && meetingJoinAddressAllowed(*event.joinURL);
    b.primaryTitle = preview || joinable ? QStringLiteral("Join") : QStringLiteral("Open Calendar");
    MeetingAlertEvent target = event;
    if (!joinable)
        target.joinURL.reset();
    b.primaryAction = [alive, this, target, preview] {
        if (alive.lock())
            join(target, preview);
    };
    b.secondaryTitle = QStringLiteral("Dismiss");
    b.secondaryAction = onDismiss;
    b.persistent = preview || m_island.settings().calendarAlertPersistent;
    m_island.showBanner(std::move(b));
}

void MeetingAlerts::previewMeetingAlert(bool fullscreen)
{
    const QString language = m_island.settings().language;
    MeetingAlertEvent event;
    event.id = QStringLiteral("preview");
    event.title = Localizer::translate(QStringLiteral("Design review"), language);
    event.start = m_clock.now().addSecs(120);
    event.end = event.start.addSecs(1800);
    event.location = Localizer::translate(QStringLiteral("Conference room 4"), language);
    presentMeetingAlert(event, fullscreen, true);
}

QString MeetingAlerts::meetingElapsed(const QDateTime& at) const
{
    const QDateTime start = m_host.meetingStarted ? m_host.meetingStarted().value_or(at) : at;
    const qint64 s = std::max<qint64>(0, start.secsTo(at));
    return QString::asprintf("%lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
}

} // namespace tarvio
