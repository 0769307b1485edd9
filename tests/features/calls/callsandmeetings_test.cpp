#include "features/calls/callsandmeetings.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeaccessibility.h"
#include "platform/fake/fakeaudioclients.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeprocesses.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

const QString zoom = QStringLiteral("us.zoom.xos");

AccessibleAttributes control(const QString& title)
{
    AccessibleAttributes a;
    a.role = QStringLiteral("AXButton");
    a.title = title;
    return a;
}

class Service : public testing::Test {
protected:
    Service()
    {
        processes.processes = {{7, QStringLiteral("bash"), 1}, {40, QStringLiteral("zoom"), 2}};
    }
    void switches(bool meeting, bool incoming)
    {
        island.updateSettings([&](TarvioSettings& s) {
            s.extra.meetingActivity = meeting;
            s.extra.incomingCalls = incoming;
        });
    }
    void recording(bool on) { audio.clients = on ? std::vector<RecordingClient>{{QStringLiteral("zoom"), 40}} : std::vector<RecordingClient>{}; }
    // A live call window of the zoom process with its two buttons.
    void liveCall(const QString& mic = QStringLiteral("Mute"))
    {
        tree().windowsOf.erase(40);
        const auto w = tree().add(40, {}, AccessibleAttributes{QStringLiteral("frame")});
        micButton = tree().add(40, w, control(mic));
        endButton = tree().add(40, w, control(QStringLiteral("End call")));
    }
    void ringing(const QString& caller)
    {
        const auto w = tree().add(40, {}, AccessibleAttributes{QStringLiteral("dialog")});
        answerButton = tree().add(40, w, control(QStringLiteral("Answer")));
        tree().add(40, w, control(QStringLiteral("Decline")));
        AccessibleAttributes t;
        t.role = QStringLiteral("AXStaticText");
        t.text = caller;
        tree().add(40, w, t);
    }
    FakeAccessibleTree& tree() { return accessibility.tree; }
    void seconds(double s) { clock.advance(s); }
    // Meeting on from t0, promoted after a second.
    void startMeeting()
    {
        recording(true);
        calls.sync();
        seconds(1);
        ASSERT_TRUE(calls.session());
    }

    FakeClock clock;
    FakeIslandContext island;
    FakeAudioClients audio;
    FakeAccessibility accessibility;
    FakeProcesses processes;
    QStringList opened;
    CallsAndMeetings calls{clock, island,
                           {.audio = &audio, .accessibility = &accessibility, .processes = &processes,
                            .iconFor = [](const QString& key) { return QStringLiteral("icon:") + key; },
                            .openApp = [this](const QString& key, qint64 pid) {
                                opened << key + QLatin1Char('@') + QString::number(pid);
                            }}};
    AccessibleElement micButton, endButton, answerButton;
};

TEST_F(Service, SyncTable)
{
    const struct {
        bool meeting, incoming, scheduled;
    } cases[] = {{false, false, false}, {false, true, true}, {true, false, true}, {true, true, true}};
    for (const auto& c : cases) {
        switches(c.meeting, c.incoming);
        calls.sync();
        EXPECT_EQ(calls.scheduled(), c.scheduled) << c.meeting << c.incoming;
        calls.stop();
    }
}

TEST_F(Service, OneTimerAndOneImmediateScan)
{
    calls.sync();
    calls.sync();
    EXPECT_EQ(processes.calls, 1);
    seconds(1);
    EXPECT_EQ(processes.calls, 2);
    seconds(3);
    EXPECT_EQ(processes.calls, 5);
}

TEST_F(Service, TheMicrophoneIsAskedForOnlyWhileACallingApplicationRuns)
{
    processes.processes = {{7, QStringLiteral("bash"), 1}};
    calls.sync();
    EXPECT_EQ(audio.calls, 1); // the first scan learns whether there is a sound server
    seconds(3);
    EXPECT_EQ(audio.calls, 1);
    processes.processes.push_back({40, QStringLiteral("zoom"), 2});
    recording(true);
    seconds(1);
    EXPECT_EQ(audio.calls, 2);
    seconds(1);
    EXPECT_TRUE(calls.session());
    processes.processes.pop_back();
    seconds(6);
    EXPECT_FALSE(calls.session());
    EXPECT_EQ(audio.calls, 3);
}

TEST_F(Service, MeetingIsMirroredIntoTheIslandAndClearedWhenItEnds)
{
    startMeeting();
    EXPECT_EQ(island.inputs.meetingBundleID, zoom);
    EXPECT_EQ(island.inputs.meetingName, QStringLiteral("Zoom"));
    EXPECT_EQ(island.inputs.meetingStarted, clock.now().addSecs(-1));
    EXPECT_EQ(calls.appIcon(), QStringLiteral("icon:us.zoom.xos"));
    const int layouts = island.layouts;
    seconds(3);
    EXPECT_EQ(island.layouts, layouts); // nothing republished while it runs
    recording(false);
    seconds(6);
    EXPECT_FALSE(calls.session());
    EXPECT_FALSE(island.inputs.meetingBundleID);
    EXPECT_TRUE(island.inputs.meetingName.isEmpty());
    EXPECT_TRUE(calls.appIcon().isEmpty());
    EXPECT_TRUE(island.closedPreviews.contains(MiniActivity::meeting));
}

TEST_F(Service, ControlsFollowTheSessionsCall)
{
    liveCall(QStringLiteral("Unmute"));
    startMeeting();
    EXPECT_EQ(calls.controls(), (MeetingControlAvailability{true, true}));
    EXPECT_EQ(calls.microphoneState(), 1);
    calls.stop();
    EXPECT_EQ(calls.controls(), MeetingControlAvailability{});
    EXPECT_FALSE(island.inputs.meetingBundleID);
}

TEST_F(Service, MeetingSwitchOffClearsAtOnceAndIgnoresTheScanInFlight)
{
    startMeeting();
    audio.replies().setHeld(true);
    seconds(1); // a scan waits for the sound server
    switches(false, true);
    calls.sync();
    EXPECT_FALSE(calls.session());
    EXPECT_FALSE(island.inputs.meetingBundleID);
    audio.replies().releaseAll();
    EXPECT_FALSE(calls.session());
}

TEST_F(Service, StopDropsAScanInFlight)
{
    liveCall();
    recording(true);
    accessibility.treeReplies().setHeld(true);
    calls.sync();
    EXPECT_TRUE(calls.scanning());
    seconds(1);
    EXPECT_EQ(processes.calls, 1); // scans never overlap
    calls.stop();
    accessibility.treeReplies().releaseAll();
    EXPECT_FALSE(calls.scanning());
    EXPECT_EQ(calls.controls(), MeetingControlAvailability{});
    EXPECT_FALSE(calls.session());
}

TEST_F(Service, LockedScreenScansNothingAndDropsLateResults)
{
    island.locked = true;
    calls.sync();
    EXPECT_EQ(processes.calls, 0);
    island.locked = false;
    audio.replies().setHeld(true);
    recording(true);
    seconds(1);
    island.locked = true;
    audio.replies().releaseAll();
    island.locked = false;
    audio.replies().setHeld(false);
    seconds(1);
    // The dropped snapshot never became the candidate: still under a second.
    EXPECT_FALSE(calls.session());
    seconds(1);
    EXPECT_TRUE(calls.session());
}

TEST_F(Service, OneBannerAndSoundPerRingingCall)
{
    switches(true, true);
    ringing(QStringLiteral("Ada <b>Example</b>"));
    calls.sync();
    seconds(2);
    ASSERT_EQ(island.banners.size(), 1);
    const IslandBanner& b = island.banners.front();
    EXPECT_EQ(b.title, QStringLiteral("Ada <b>Example</b>"));
    EXPECT_TRUE(b.verbatimTitle);
    EXPECT_EQ(b.detail, QStringLiteral("Incoming call"));
    EXPECT_TRUE(b.persistent);
    EXPECT_EQ(island.sounds.size(), 1);
    EXPECT_EQ(island.sounds.front().first, AlertSoundCategory::calls);

    // A different caller replaces it.
    tree().windowsOf.erase(40);
    ringing(QStringLiteral("Bo"));
    seconds(1);
    ASSERT_EQ(island.banners.size(), 1);
    EXPECT_EQ(island.banners.front().title, QStringLiteral("Bo"));
    EXPECT_EQ(island.sounds.size(), 2);

    // Answer presses the application's own button.
    island.banners.front().primaryAction();
    EXPECT_EQ(tree().presses.back(), answerButton);

    // The window closes: the banner goes.
    tree().windowsOf.erase(40);
    seconds(1);
    EXPECT_TRUE(island.banners.isEmpty());
    EXPECT_EQ(island.removedBanners.size(), 2);
}

TEST_F(Service, DismissedBannerStaysAwayWhileTheSameCallRings)
{
    switches(true, true);
    ringing(QStringLiteral("Ada"));
    calls.sync();
    island.banners.clear(); // the user swiped it away
    seconds(3);
    EXPECT_TRUE(island.banners.isEmpty());
}

TEST_F(Service, WithoutTheBusNoControlsAndNoRinging)
{
    switches(true, true);
    tree().answers = false;
    liveCall();
    ringing(QStringLiteral("Ada"));
    startMeeting();
    EXPECT_EQ(calls.controls(), MeetingControlAvailability{});
    EXPECT_TRUE(island.banners.isEmpty());
}

TEST_F(Service, PressGuards)
{
    liveCall();
    startMeeting();
    // End: read again, then pressed.
    calls.perform(CallsAndMeetings::Action::end);
    EXPECT_EQ(tree().presses, std::vector<AccessibleElement>{endButton});
    EXPECT_FALSE(calls.actionPending());

    // A pending press takes no second one.
    tree().presses.clear();
    accessibility.treeReplies().setHeld(true);
    calls.perform(CallsAndMeetings::Action::microphone);
    EXPECT_TRUE(calls.actionPending());
    calls.perform(CallsAndMeetings::Action::microphone);
    EXPECT_EQ(accessibility.treeReplies().pendingCount(), 1u);
    // Meanwhile the microphone was toggled in the application: nothing is pressed.
    tree().nodes[micButton].attributes.title = QStringLiteral("Unmute");
    accessibility.treeReplies().setHeld(false);
    accessibility.treeReplies().releaseAll();
    EXPECT_FALSE(calls.actionPending());
    EXPECT_TRUE(tree().presses.empty());
}

TEST_F(Service, MicrophonePressWhenTheStateStillHolds)
{
    liveCall();
    startMeeting();
    calls.perform(CallsAndMeetings::Action::microphone);
    EXPECT_EQ(tree().presses, std::vector<AccessibleElement>{micButton});
}

TEST_F(Service, FailedPressShowsTheWarningWithOpen)
{
    switches(true, true);
    ringing(QStringLiteral("Ada"));
    calls.sync();
    ASSERT_EQ(island.banners.size(), 1);
    const auto answer = island.banners.front().primaryAction;
    tree().nodes.erase(answerButton); // the call window went away meanwhile
    answer();
    ASSERT_EQ(island.banners.size(), 2);
    const IslandBanner& warning = island.banners.back();
    EXPECT_EQ(warning.title, QStringLiteral("Call action unavailable"));
    EXPECT_EQ(warning.detail, QStringLiteral("Open the calling app to answer this call."));
    EXPECT_TRUE(warning.isWarning);
    EXPECT_FALSE(warning.persistent);
    EXPECT_EQ(warning.primaryTitle, QStringLiteral("Open"));
    EXPECT_FALSE(warning.secondaryTitle);
    warning.primaryAction();
    EXPECT_EQ(opened, QStringList{QStringLiteral("us.zoom.xos@40")});
}

// Told of the desktop's windows, the scans pause while no calling
// application runs, and a window or a recording that comes scans at once.
class Resting : public Service {
protected:
    Resting() { processes.processes = {{7, QStringLiteral("bash"), 1}}; }
    void zoomStarts() { processes.processes.push_back({40, QStringLiteral("zoom"), 2}); }
    std::function<void()> windowCame;
    bool windowsWatched = true;
    CallsAndMeetings watching{clock, island,
                              {.audio = &audio, .accessibility = &accessibility, .processes = &processes,
                               .watchWindows = [this](std::function<void()> changed) {
                                   windowCame = std::move(changed);
                                   return windowsWatched;
                               }}};
};

TEST_F(Resting, ScansPauseUntilAWindowComesAndGoOnWhileACallingApplicationRuns)
{
    watching.sync();
    EXPECT_EQ(processes.nowCalls, 1) << "the first scan reads every process";
    seconds(1);
    EXPECT_TRUE(watching.resting()) << "read twice, nothing runs";
    EXPECT_FALSE(watching.scheduled());
    seconds(30);
    EXPECT_EQ(processes.calls, 2);

    // A program makes its first window: read at once, the young ones included.
    zoomStarts();
    ASSERT_TRUE(windowCame);
    windowCame();
    EXPECT_EQ(processes.nowCalls, 2);
    EXPECT_FALSE(watching.resting());
    EXPECT_TRUE(watching.scheduled());
    recording(true);
    seconds(1);
    seconds(1);
    EXPECT_TRUE(watching.session()) << "as fast as the seconds' scans";
    seconds(20);
    EXPECT_FALSE(watching.resting());

    // It ends: the meeting's silence runs out, then the scans pause again.
    processes.processes.pop_back();
    recording(false);
    seconds(6);
    EXPECT_FALSE(watching.session());
    EXPECT_TRUE(watching.resting());

    // Switched off and on: scanned again from the start.
    switches(false, false);
    watching.sync();
    EXPECT_FALSE(watching.resting());
    switches(true, true);
    watching.sync();
    EXPECT_TRUE(watching.scheduled());
    EXPECT_EQ(processes.nowCalls, 3);
}

TEST_F(Resting, ARecordingThatBeginsScansAtOnce)
{
    watching.sync();
    seconds(1);
    ASSERT_TRUE(watching.resting());
    ASSERT_TRUE(audio.changed);
    zoomStarts();
    recording(true);
    audio.changed();
    EXPECT_FALSE(watching.resting());
    EXPECT_EQ(audio.calls, 2);
    seconds(1);
    EXPECT_TRUE(watching.session());
}

// A window that comes while the scans run makes the next scan read the young
// processes, and the pause waits for a scan after that one.
TEST_F(Resting, AWindowBetweenScansPutsThePauseOffByAScan)
{
    watching.sync();
    windowCame();
    seconds(1);
    EXPECT_EQ(processes.nowCalls, 2);
    EXPECT_FALSE(watching.resting());
    seconds(1);
    EXPECT_TRUE(watching.resting());
}

TEST_F(Resting, WithoutTheWindowsTheScansNeverPause)
{
    windowsWatched = false;
    watching.sync();
    seconds(10);
    EXPECT_FALSE(watching.resting());
    EXPECT_EQ(processes.calls, 11);
    EXPECT_FALSE(audio.changed) << "the recordings alone cannot wake the scans";
}

} // namespace
