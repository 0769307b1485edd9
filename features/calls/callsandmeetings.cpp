#include "features/calls/callsandmeetings.h"

#include "features/calls/communicationapps.h"
#include "features/calls/meetingpreview.h"
#include "model/tarviosettings.h"
#include "platform/accessibility.h"
#include "platform/audioclients.h"
#include "platform/processes.h"

#include <QSet>
#include <utility>

namespace tarvio {

// What one scan collected, filled step by step and read on the main thread.
struct CallsAndMeetings::Scan {
    QUuid generation;
    bool meeting = false;
    bool incoming = false;
    bool readNow = false;
    std::vector<RunningProcess> apps; // those with an owner, in pid order
    QSet<QString> inputs;
    std::vector<ActiveNativeCall> calls;
    std::optional<IncomingCall> ringing;
};

CallsAndMeetings::CallsAndMeetings(Clock& clock, IslandContext& island, Platform platform)
    : m_clock(clock), m_island(island), m_platform(std::move(platform))
{
}

CallsAndMeetings::~CallsAndMeetings() = default;

NativeCallReader::Clocks CallsAndMeetings::readerClocks() const
{
    Clock* clock = &m_clock;
    return {[clock] { return clock->monotonicSeconds(); }, [clock] { return clock->now(); }};
}

QString CallsAndMeetings::meetingName() const
{
    return m_session ? CommunicationApps::displayName(m_session->bundleID) : QString();
}

void CallsAndMeetings::sync()
{
    const ExtraPreferences& e = m_island.settings().extra;
    if (!e.meetingActivity && !e.incomingCalls) {
        stop();
        return;
    }
    if (!e.meetingActivity) {
        updateSession(std::nullopt);
        m_policy = MeetingSessionPolicy();
    } else if (!e.incomingCalls) {
        clearCall();
    }
    if (!m_watchTried) {
        m_watchTried = true;
        std::weak_ptr<bool> alive = m_alive;
        const auto changed = [this, alive] {
            if (alive.lock())
                woken();
        };
        m_mayRest = m_platform.watchWindows && m_platform.watchWindows(changed);
        if (m_mayRest && m_platform.audio)
            m_platform.audio->setChangeHandler(changed);
    }
    if (m_timer.isActive() || m_resting)
        return;
    schedule();
    refresh();
}

void CallsAndMeetings::schedule()
{
    std::weak_ptr<bool> alive = m_alive;
    m_timer.repeat(m_clock, period, [this, alive] {
        if (alive.lock())
            refresh();
    });
}

void CallsAndMeetings::woken()
{
    m_readNow = true;
    if (!m_resting)
        return; // the next scan reads them
    m_resting = false;
    schedule();
    refresh();
}

void CallsAndMeetings::stop()
{
    m_generation = QUuid::createUuid();
    m_timer.cancel();
    m_resting = false;
    m_readNow = true;
    m_soundServerAsked = false;
    m_policy = MeetingSessionPolicy();
    m_activeControls.clear();
    if (m_controls != MeetingControlAvailability{}) {
        m_controls = {};
        Q_EMIT changed();
    }
    updateSession(std::nullopt);
    clearCall();
}

void CallsAndMeetings::refresh()
{
    if (m_island.screenIsLocked() || m_scanning)
        return;
    auto scan = std::make_shared<Scan>();
    scan->meeting = m_island.settings().extra.meetingActivity;
    scan->incoming = m_island.settings().extra.incomingCalls;
    scan->generation = m_generation;
    scan->readNow = std::exchange(m_readNow, false);
    m_scanning = true;
    if (m_platform.processes)
        for (const RunningProcess& p : scan->readNow ? m_platform.processes->listNow() : m_platform.processes->list())
            if (CommunicationApps::ownerOfLocal(p.identity))
                scan->apps.push_back(p);

    std::weak_ptr<bool> alive = m_alive;
    auto finish = [this, alive, scan] {
        if (alive.lock())
            publish(scan);
    };
    auto readWindows = [this, alive, scan, finish] {
        if (!alive.lock())
            return;
        if (!m_platform.accessibility || scan->apps.empty() || (!scan->meeting && !scan->incoming))
            return finish();
        const NativeCallReader::Clocks clocks = readerClocks();
        m_platform.accessibility->readTree(
            [scan, clocks](AccessibleTree& tree) {
                // Without the bus nothing is read, as without trust.
                if (!tree.available())
                    return;
                if (scan->meeting)
                    for (const RunningProcess& app : scan->apps)
                        if (auto call = NativeCallReader::readActive(tree, app, clocks))
                            scan->calls.push_back(*call);
                if (scan->incoming)
                    for (const RunningProcess& app : scan->apps)
                        if ((scan->ringing = NativeCallReader::read(tree, app)))
                            break;
            },
            finish);
    };
    // Only a running calling application can be on the microphone; the
    // first scan still asks, so the settings know whether there is a server.
    if (scan->meeting && m_platform.audio && (!scan->apps.empty() || !m_soundServerAsked)) {
        m_soundServerAsked = true;
        m_platform.audio->recordingClients([this, alive, scan, readWindows](std::optional<std::vector<RecordingClient>> clients) {
            if (!alive.lock())
                return;
            if (clients.has_value() != m_soundServer) {
                m_soundServer = clients.has_value();
                Q_EMIT changed();
            }
            scan->inputs = CommunicationAudio::activeInputApps(clients.value_or(std::vector<RecordingClient>{}));
            readWindows();
        });
    } else {
        readWindows();
    }
}

void CallsAndMeetings::publish(const std::shared_ptr<Scan>& scan)
{
    m_scanning = false;
    if (scan->generation != m_generation || m_island.screenIsLocked())
        return;
    const ExtraPreferences& e = m_island.settings().extra;
    if (e.meetingActivity) {
        m_activeControls.clear();
        for (const ActiveNativeCall& call : scan->calls)
            m_activeControls.emplace(call.app, call); // the first call of an app wins
        QSet<QString> keys;
        std::map<QString, QDateTime> started;
        for (const auto& [key, call] : m_activeControls) {
            keys.insert(key);
            if (call.started)
                started[key] = *call.started;
        }
        updateSession(m_policy.update(scan->inputs, keys, started, m_clock.now()));
        MeetingControlAvailability controls;
        if (m_session)
            if (const auto it = m_activeControls.find(m_session->bundleID); it != m_activeControls.end())
                controls = {it->second.muted, true};
        if (controls != m_controls) {
            m_controls = controls;
            Q_EMIT changed();
        }
    }
    if (e.incomingCalls) {
        if (scan->ringing)
            showIncoming(*scan->ringing);
        else
            clearCall();
    }
    // Nothing runs, nothing is shown, and the processes started before the
    // last window came have been read twice (a launcher has become its
    // program by the second): the scans wait for the next window.
    if (m_mayRest && !scan->readNow && !m_readNow && scan->apps.empty() && !m_session && !m_callKey
        && m_controls == MeetingControlAvailability{}) {
        m_timer.cancel();
        m_resting = true;
    }
}

void CallsAndMeetings::showIncoming(const IncomingCall& call)
{
    const QString key = call.app + QLatin1Char(':') + QString::number(call.window.hash()) + QLatin1Char(':') + call.caller;
    if (m_callKey == key)
        return;
    clearCall();
    m_callKey = key;
    IslandBanner b;
    b.title = call.caller;
    // Another application's text: shown as it is, never looked up.
    b.verbatimTitle = true;
    b.detail = QStringLiteral("Incoming call");
    b.symbol = QStringLiteral("phone.fill");
    std::weak_ptr<bool> alive = m_alive;
    b.primaryTitle = QStringLiteral("Answer");
    b.primaryAction = [this, alive, call] {
        if (alive.lock())
            press(call.answer, call.app);
    };
    b.secondaryTitle = QStringLiteral("Decline");
    b.secondaryAction = [this, alive, call] {
        if (alive.lock())
            press(call.decline, call.app);
    };
    b.persistent = true;
    m_callBanner = b.id;
    m_island.playAlertSound(AlertSoundCategory::calls, false);
    m_island.showBanner(std::move(b), false);
}

void CallsAndMeetings::updateSession(std::optional<MeetingSession> session)
{
    if (session == m_session)
        return;
    m_session = std::move(session);
    const std::optional<MeetingSession> s = m_session;
    m_island.updateLiveActivityInputs([&s](LiveActivityInputs& in) {
        in.meetingStarted = s ? std::optional<QDateTime>(s->started) : std::nullopt;
        in.meetingBundleID = s ? std::optional<QString>(s->bundleID) : std::nullopt;
        in.meetingName = s ? CommunicationApps::displayName(s->bundleID) : QString();
    });
    m_appIcon = s && m_platform.iconFor ? m_platform.iconFor(s->bundleID) : QString();
    if (!s)
        m_island.closeActivityPreview(MiniActivity::meeting);
    m_island.layoutChanged();
    Q_EMIT changed();
}

void CallsAndMeetings::clearCall()
{
    if (m_callBanner)
        m_island.removeBanner(*m_callBanner);
    m_callKey.reset();
    m_callBanner.reset();
}

void CallsAndMeetings::press(const AccessibleElement& element, const QString& app)
{
    std::weak_ptr<bool> alive = m_alive;
    auto failed = [this, alive, app] {
        if (!alive.lock())
            return;
        IslandBanner b;
        b.title = QStringLiteral("Call action unavailable");
        b.detail = QStringLiteral("Open the calling app to answer this call.");
        b.symbol = QStringLiteral("phone.fill");
        b.isWarning = true;
        b.primaryTitle = QStringLiteral("Open");
        b.primaryAction = [this, alive, app] {
            if (alive.lock())
                open(app);
        };
        m_island.showBanner(std::move(b), false);
    };
    if (!m_platform.accessibility)
        return failed();
    auto ok = std::make_shared<bool>(false);
    m_platform.accessibility->readTree([element, ok](AccessibleTree& tree) { *ok = tree.press(element); },
                                       [ok, failed] {
                                           if (!*ok)
                                               failed();
                                       });
}

void CallsAndMeetings::perform(Action action)
{
    if (m_actionPending || !m_session || !m_platform.accessibility)
        return;
    const auto it = m_activeControls.find(m_session->bundleID);
    if (it == m_activeControls.end())
        return;
    m_actionPending = true;
    Q_EMIT changed();
    const MeetingSession kept = *m_session;
    const ActiveNativeCall call = it->second;
    const QUuid generation = m_generation;
    std::optional<RunningProcess> process;
    if (m_platform.processes)
        for (const RunningProcess& p : m_platform.processes->list())
            if (p.pid == call.process)
                process = p;
    auto fresh = std::make_shared<std::optional<ActiveNativeCall>>();
    const NativeCallReader::Clocks clocks = readerClocks();
    std::weak_ptr<bool> alive = m_alive;
    m_platform.accessibility->readTree(
        [process, fresh, clocks](AccessibleTree& tree) {
            if (process)
                *fresh = NativeCallReader::readActive(tree, *process, clocks);
        },
        [this, alive, action, kept, call, generation, fresh] {
            if (!alive.lock())
                return;
            m_actionPending = false;
            Q_EMIT changed();
            if (generation != m_generation || m_session != kept)
                return;
            const auto& now = *fresh;
            // The same call, still showing the same end button.
            if (!now || now->app != kept.bundleID || now->end != call.end)
                return;
            if (action == Action::end)
                press(now->end, now->app);
            else if (now->muted == call.muted)
                press(now->microphone, now->app);
            refresh();
        });
}

void CallsAndMeetings::open(const QString& key)
{
    if (!m_platform.openApp)
        return;
    qint64 pid = 0;
    if (m_platform.processes)
        for (const RunningProcess& p : m_platform.processes->list())
            if (CommunicationApps::ownerOfLocal(p.identity) == key) {
                pid = p.pid;
                break;
            }
    m_platform.openApp(key, pid);
}

bool CallsAndMeetings::meetingActivity() const { return m_island.settings().extra.meetingActivity; }
bool CallsAndMeetings::incomingCalls() const { return m_island.settings().extra.incomingCalls; }

void CallsAndMeetings::setMeetingActivity(bool on)
{
    if (on == meetingActivity())
        return;
    m_island.updateSettings([on](TarvioSettings& s) { s.extra.meetingActivity = on; });
    Q_EMIT switchesChanged();
}

void CallsAndMeetings::setIncomingCalls(bool on)
{
    if (on == incomingCalls())
        return;
    m_island.updateSettings([on](TarvioSettings& s) { s.extra.incomingCalls = on; });
    Q_EMIT switchesChanged();
    refreshTrust();
}

void CallsAndMeetings::refreshTrust()
{
    if (!m_platform.readTrusted)
        return;
    std::weak_ptr<bool> alive = m_alive;
    m_platform.readTrusted([this, alive](bool trusted) {
        if (!alive.lock() || trusted == m_trusted)
            return;
        m_trusted = trusted;
        Q_EMIT trustChanged();
    });
}

QString CallsAndMeetings::elapsedNow() const
{
    return MeetingPreview::elapsed(startedMs(), double(m_clock.now().toMSecsSinceEpoch()));
}

void CallsAndMeetings::openMeetingApp()
{
    if (m_session)
        open(m_session->bundleID);
}

} // namespace tarvio
