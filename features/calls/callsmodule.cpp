#include "features/calls/callsmodule.h"

#include "features/calls/meetingalertpanel.h"
#include "features/calls/meetingalerts.h"
#include "ui/qmlinstance.h"

namespace tarvio {

CallsModule::CallsModule(Clock& clock, IslandContext& island, Platform platform)
    : m_clock(clock), m_platform(std::move(platform))
{
    m_meetings = std::make_unique<MeetingAlerts>(m_clock, island, MeetingAlerts::Host{
        .calendar = [this] { return m_platform.calendar; },
        .panel = [this] { return m_platform.panel; },
        .openURL =
            [this](const QUrl& url) {
                if (m_platform.openURL)
                    m_platform.openURL(url);
            },
        .openCalendar =
            [this] {
                if (m_platform.openCalendar)
                    m_platform.openCalendar();
            },
        .meetingStarted = [&island] { return island.liveActivityInputs().meetingStarted; },
    });
}

CallsModule::~CallsModule() = default;

void CallsModule::start()
{
    if (m_tickTask.isActive())
        return;
    m_tickTask.repeat(m_clock, tickPeriod, [this] { m_meetings->updateCalendarAlerts(m_clock.now()); });
}

void CallsModule::publish() { QmlInstance<CallsModule>::set(this); }

QString CallsModule::meetingElapsed() const { return m_meetings->meetingElapsed(m_clock.now()); }

void CallsModule::dismissAlert()
{
    if (m_platform.panel)
        m_platform.panel->dismiss(false);
}

} // namespace tarvio
