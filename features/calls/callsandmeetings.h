#pragma once

#include "features/calls/meetingsession.h"
#include "features/calls/nativecallreader.h"
#include "model/islandcontext.h"
#include "platform/clock.h"

#include <QObject>
#include <QString>
#include <QUuid>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tarvio {

class Accessibility;
class AudioClients;
class Processes;

// Once a second, while a switch is on: which calling applications record
// from a microphone and which show live call controls or a ringing call.
// Told of the desktop's windows, the scans pause while no calling
// application runs: a call shows in a window or on the microphone, and a
// program makes its first window as it starts, so a window that comes (or
// a recording that begins) scans at once and the seconds' scans go on for
// as long as a calling application runs.
// Keeps the meeting through the session policy, mirrors it into the
// island's meeting inputs, shows one banner per ringing call and presses
// the calling application's own buttons.
class CallsAndMeetings final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasSession READ hasSession NOTIFY changed)
    Q_PROPERTY(QString meetingName READ meetingName NOTIFY changed)
    Q_PROPERTY(QString bundleID READ bundleID NOTIFY changed)
    Q_PROPERTY(double startedMs READ startedMs NOTIFY changed)
    Q_PROPERTY(QString appIcon READ appIcon NOTIFY changed)
    // -1: no live controls; 0 live; 1 muted.
    Q_PROPERTY(int microphoneState READ microphoneState NOTIFY changed)
    Q_PROPERTY(bool canEnd READ canEnd NOTIFY changed)
    Q_PROPERTY(bool actionPending READ actionPending NOTIFY changed)
    // The two switches, written through the settings.
    Q_PROPERTY(bool meetingActivity READ meetingActivity WRITE setMeetingActivity NOTIFY switchesChanged)
    Q_PROPERTY(bool incomingCalls READ incomingCalls WRITE setIncomingCalls NOTIFY switchesChanged)
    // Whether the accessibility bus answered when last asked (refreshTrust).
    Q_PROPERTY(bool accessibilityTrusted READ accessibilityTrusted NOTIFY trustChanged)
    // False once no sound server answered: microphone use cannot be seen.
    Q_PROPERTY(bool soundServer READ soundServer NOTIFY changed)
public:
    enum class Action { microphone, end };

    struct Platform {
        AudioClients* audio = nullptr;
        Accessibility* accessibility = nullptr;
        Processes* processes = nullptr;
        // The icon of a key's application (an image address), empty if none.
        std::function<QString(const QString& key)> iconFor;
        // Brings the application forward: its window when `pid` has one,
        // else a fresh start.
        std::function<void(const QString& key, qint64 pid)> openApp;
        // The island's own handling of a click on the meeting activity and
        // of its "Show controls" action.
        std::function<void()> activityClicked;
        std::function<void()> showActivityControls;
        // The accessibility grant, and the desktop's page for it.
        std::function<void(std::function<void(bool)>)> readTrusted;
        std::function<void()> openAccessibilitySettings;
        // Calls `changed` whenever top-level windows may have come or gone;
        // false when it cannot, and the scans then run every second.
        std::function<bool(std::function<void()> changed)> watchWindows;
    };

    static constexpr double period = 1.0;

    CallsAndMeetings(Clock& clock, IslandContext& island, Platform platform);
    ~CallsAndMeetings() override;

    void sync();
    void stop();
    void perform(Action action);
    void open(const QString& key);

    Q_INVOKABLE void toggleMicrophone() { perform(Action::microphone); }
    Q_INVOKABLE void endCall() { perform(Action::end); }
    Q_INVOKABLE void openMeetingApp();
    // The call time now, "m:ss".
    Q_INVOKABLE QString elapsedNow() const;
    bool meetingActivity() const;
    bool incomingCalls() const;
    void setMeetingActivity(bool on);
    void setIncomingCalls(bool on);
    bool accessibilityTrusted() const { return m_trusted; }
    bool soundServer() const { return m_soundServer; }
    Q_INVOKABLE void refreshTrust();
    Q_INVOKABLE void openAccessibilitySettings()
    {
        if (m_platform.openAccessibilitySettings)
            m_platform.openAccessibilitySettings();
    }
    Q_INVOKABLE void activityClicked() { if (m_platform.activityClicked) m_platform.activityClicked(); }
    Q_INVOKABLE void showActivityControls() { if (m_platform.showActivityControls) m_platform.showActivityControls(); }

    const std::optional<MeetingSession>& session() const { return m_session; }
    const MeetingControlAvailability& controls() const { return m_controls; }
    bool hasSession() const { return m_session.has_value(); }
    QString meetingName() const;
    QString bundleID() const { return m_session ? m_session->bundleID : QString(); }
    double startedMs() const { return m_session ? double(m_session->started.toMSecsSinceEpoch()) : 0; }
    QString appIcon() const { return m_appIcon; }
    int microphoneState() const { return m_controls.microphoneMuted ? int(*m_controls.microphoneMuted) : -1; }
    bool canEnd() const { return m_controls.canEnd; }
    bool actionPending() const { return m_actionPending; }
    bool scheduled() const { return m_timer.isActive(); }
    bool scanning() const { return m_scanning; }
    // Switched on, with the seconds' scans paused until a window or a
    // recording comes.
    bool resting() const { return m_resting; }

Q_SIGNALS:
    void changed();
    void switchesChanged();
    void trustChanged();

private:
    struct Scan;
    void refresh();
    void schedule();
    // A window or a recording came: scans at once, or makes the next scan
    // read the processes started a moment ago.
    void woken();
    void publish(const std::shared_ptr<Scan>& scan);
    void updateSession(std::optional<MeetingSession> session);
    void clearCall();
    void press(const AccessibleElement& element, const QString& app);
    void showIncoming(const IncomingCall& call);
    NativeCallReader::Clocks readerClocks() const;

    Clock& m_clock;
    IslandContext& m_island;
    Platform m_platform;
    ClockTask m_timer;
    std::optional<MeetingSession> m_session;
    MeetingControlAvailability m_controls;
    QString m_appIcon;
    bool m_actionPending = false;
    bool m_trusted = false;
    bool m_soundServer = true;
    // The sound server was asked since the scans began: after that it is
    // asked only while a calling application runs.
    bool m_soundServerAsked = false;
    std::map<QString, ActiveNativeCall> m_activeControls;
    MeetingSessionPolicy m_policy;
    std::optional<QString> m_callKey;
    std::optional<QUuid> m_callBanner;
    bool m_scanning = false;
    bool m_watchTried = false;
    bool m_mayRest = false; // the windows are watched
    bool m_resting = false;
    // The next scan reads the processes started a moment ago: the first
    // one, and the first after a window or a recording came.
    bool m_readNow = true;
    QUuid m_generation = QUuid::createUuid();
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
