#include "features/calls/callsmodule.h"

#include "features/calls/callsandmeetings.h"
#include "features/calls/communicationapps.h"
#include "features/calls/meetingalertpanel.h"
#include "features/calls/meetingalerts.h"
#include "ui/qmlinstance.h"

#include <QFileInfo>

namespace tarvio {

CallsModule::CallsModule(Clock& clock, IslandContext& island, Platform platform)
    : m_clock(clock), m_island(island), m_platform(std::move(platform))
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
        .rescheduled =
            [this] {
                if (m_started)
                    scheduleAlerts();
            },
    });
    m_calls = std::make_unique<CallsAndMeetings>(m_clock, island, m_platform.calls);
    if (m_platform.hooks)
        m_platform.hooks->callingAppOwner = [](const std::optional<QString>& id) {
            return id ? CommunicationApps::ownerOfLocal(*id) : std::nullopt;
        };
}

CallsModule::~CallsModule() { stop(); }

void CallsModule::start()
{
    if (m_started)
        return;
    m_started = true;
    scheduleAlerts();
    m_settingsWatch = m_island.watchSettings([this](const TarvioSettings& old) {
        scheduleAlerts();
        m_calls->sync();
        if (old.extra.meetingActivity != m_island.settings().extra.meetingActivity
            || old.extra.incomingCalls != m_island.settings().extra.incomingCalls)
            Q_EMIT m_calls->switchesChanged();
    });
    m_calls->sync();
}

void CallsModule::scheduleAlerts()
{
    // The calendar is checked when it next has work, not on every tick.
    const auto wait = m_meetings->secondsToNextUpdate(m_clock.now(), tickPeriod);
    if (!wait)
        return m_tickTask.cancel();
    // A later change never puts off a check already due sooner.
    const double due = m_clock.monotonicSeconds() + *wait;
    if (m_tickTask.isActive() && m_due <= due)
        return;
    m_due = due;
    m_tickTask.start(m_clock, *wait, [this] {
        m_meetings->updateCalendarAlerts(m_clock.now());
        scheduleAlerts();
    });
}

void CallsModule::stop()
{
    m_started = false;
    m_tickTask.cancel();
    m_settingsWatch.reset();
    m_calls->stop();
}

void CallsModule::publish()
{
    QmlInstance<CallsModule>::set(this);
    QmlInstance<CallsAndMeetings>::set(m_calls.get());
}

QString CallsModule::iconAddress(const QString& iconName, const QStringList& dataFolders)
{
    if (iconName.isEmpty() || iconName.contains(QLatin1String("..")))
        return {};
    if (QFileInfo(iconName).isAbsolute())
        return QFileInfo::exists(iconName) ? QUrl::fromLocalFile(iconName).toString() : QString();
    if (iconName.contains(QLatin1Char('/')))
        return {};
    static const char* sizes[] = {"256x256", "128x128", "96x96", "64x64", "48x48", "scalable"};
    for (const QString& folder : dataFolders) {
        for (const char* size : sizes)
            for (const char* ext : {".png", ".svg"}) {
                const QString path = folder + QStringLiteral("/icons/hicolor/") + QLatin1String(size) +
                                     QStringLiteral("/apps/") + iconName + QLatin1String(ext);
                if (QFileInfo::exists(path))
                    return QUrl::fromLocalFile(path).toString();
            }
        const QString pixmap = folder + QStringLiteral("/pixmaps/") + iconName + QStringLiteral(".png");
        if (QFileInfo::exists(pixmap))
            return QUrl::fromLocalFile(pixmap).toString();
    }
    return {};
}

QString CallsModule::meetingElapsed() const { return m_meetings->meetingElapsed(m_clock.now()); }

void CallsModule::dismissAlert()
{
    if (m_platform.panel)
        m_platform.panel->dismiss(false);
}

} // namespace tarvio
