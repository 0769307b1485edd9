// The previews' controls against the model: what each one changes, and that
// the ones that end an activity close its controls.
#include "island/morph/morphhost.h"

#include "features/system/keepawakestate.h"
#include "features/timer/focustimer.h"
#include "features/tools/stopwatch.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeepawake.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "tests/island/state/areamodules.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::morph;

namespace {

class MorphHostTest : public testing::Test {
protected:
    MorphHost::Hooks hooks()
    {
        MorphHost::Hooks h;
        h.stopKeyboardCleaning = [this] { ++cleanerStops; };
        h.recognition = [this] { return recognition; };
        h.openURL = [this](const QUrl& url) { opened << url; };
        return h;
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    FakeKeepAwake keepAwake;
    AppModel model{domains, clock, folder.paths(), [] {
                       AppModel::Services s;
                       return s;
                   }()};
    int cleanerStops = 0;
    RecognitionState recognition;
    QList<QUrl> opened;
    test::AreaModules areas{model, {.keepAwake = &keepAwake}};
    MorphHost host{model, areas.system, areas.timer.focusTimer(), areas.tools.stopwatch(), hooks()};
};

TEST_F(MorphHostTest, StopwatchRunsStopsAndResetClosesItsControls)
{
    EXPECT_TRUE(host.trigger("stopwatch", "resume"));
    ASSERT_TRUE(model.miniActivities().contains(MiniActivity::stopwatch));
    clock.advance(65.5);
    EXPECT_EQ(host.timeFace("stopwatch").value("clock").toString(), QStringLiteral("1:05"));
    EXPECT_DOUBLE_EQ(host.timeFace("stopwatch").value("refresh").toDouble(), 0.25);
    EXPECT_TRUE(host.trigger("stopwatch", "pause"));
    clock.advance(30);
    EXPECT_EQ(host.timeFace("stopwatch").value("clock").toString(), QStringLiteral("1:05")) << "stopped time stands";
    EXPECT_DOUBLE_EQ(model.liveActivityInputs().stopwatchElapsed, 65.5);

    model.showMiniActivityControls(MiniActivity::stopwatch);
    ASSERT_EQ(model.otherActivityHoverRaw(), QStringLiteral("stopwatch"));
    EXPECT_TRUE(host.trigger("stopwatch", "reset"));
    EXPECT_EQ(model.liveActivityInputs().stopwatchElapsed, 0);
    EXPECT_FALSE(model.liveActivityInputs().stopwatchStarted);
    EXPECT_TRUE(model.otherActivityHoverRaw().isEmpty()) << "the island shrinks back";
    EXPECT_TRUE(domains.standard().dataValue(Stopwatch::stateKey).has_value()) << "each change is stored";
    EXPECT_FALSE(host.trigger("stopwatch", "addMinute"));
}

TEST_F(MorphHostTest, PausedCountdownOffersResumeWhichStartsIt)
{
    FocusTimer& timer = areas.timer.focusTimer();
    timer.setTimerDuration(1);
    timer.startTimer();
    timer.pauseTimer();
    ASSERT_FALSE(timer.end());
    QVariantMap face = host.timeFace("timer");
    EXPECT_EQ(face.value("paused").toString(), QStringLiteral("Paused"));
    EXPECT_EQ(face.value("refresh").toDouble(), 0) << "a paused clock needs no refresh";
    const QVariantList controls = face.value("controls").toList();
    ASSERT_EQ(controls.size(), 3);
    EXPECT_EQ(controls[1].toMap().value("label").toString(), QStringLiteral("Resume"));

    EXPECT_TRUE(host.trigger("timer", "resume"));
    EXPECT_TRUE(timer.end());
    face = host.timeFace("timer");
    EXPECT_TRUE(face.value("paused").toString().isEmpty());
    EXPECT_EQ(face.value("clock").toString(), QStringLiteral("01:00"));
    clock.advance(0.3);
    EXPECT_EQ(host.timeFace("timer").value("clock").toString(), QStringLiteral("01:00")) << "rounded up between ticks";
    clock.advance(1);
    EXPECT_EQ(host.timeFace("timer").value("clock").toString(), QStringLiteral("00:59"));
    EXPECT_TRUE(host.trigger("timer", "addMinute"));
    EXPECT_EQ(host.timeFace("timer").value("clock").toString(), QStringLiteral("01:59"));
}

TEST_F(MorphHostTest, AwakeRestartMovesOnlyTheStart)
{
    EXPECT_TRUE(host.trigger("awake", "restart"));
    EXPECT_FALSE(areas.system.keepAwakeState().awakeStarted()) << "restart while off changes nothing";

    areas.system.keepAwakeState().startAwake(clock.now().addSecs(600), false);
    ASSERT_TRUE(model.isAwake());
    const auto until = areas.system.keepAwakeState().awakeUntil();
    clock.advance(90);
    EXPECT_EQ(host.awakeFace().value("spent").toString(), QStringLiteral("1:30"));
    EXPECT_EQ(host.awakeFace().value("clock").toString(), QStringLiteral("8:30"));
    EXPECT_TRUE(host.trigger("awake", "restart"));
    EXPECT_EQ(areas.system.keepAwakeState().awakeStarted(), clock.now());
    EXPECT_EQ(areas.system.keepAwakeState().awakeUntil(), until);
    EXPECT_EQ(host.awakeFace().value("spent").toString(), QStringLiteral("0:00"));

    EXPECT_TRUE(host.trigger("awake", "stop"));
    EXPECT_FALSE(model.isAwake());
}

TEST_F(MorphHostTest, UnlockEndsCleaningAndClosesThePreview)
{
    model.updateLiveActivityInputs([](LiveActivityInputs& in) { in.keyboardCleaning = true; });
    host.showControls("keyboard");
    ASSERT_TRUE(model.keyboardUnlockOpen());
    int layouts = 0;
    model.onLayoutChange = [&] { ++layouts; };

    host.unlockKeyboard();
    EXPECT_EQ(cleanerStops, 1);
    EXPECT_FALSE(model.liveActivityInputs().keyboardCleaning);
    EXPECT_FALSE(model.keyboardUnlockOpen());
    EXPECT_GT(layouts, 0);
}

TEST_F(MorphHostTest, RecognitionButtonsRunOnlyWhatIsOffered)
{
    model.updateLiveActivityInputs([](LiveActivityInputs& in) { in.recognitionVisible = true; });
    recognition = {false, "Song", "Band", "", "", "http://music.example/1"};
    EXPECT_FALSE(host.trigger("recognition", "openSong")) << "only https leaves the program";
    recognition.musicURL = "https://music.example/1";
    EXPECT_TRUE(host.trigger("recognition", "openSong"));
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://music.example/1")});
    EXPECT_FALSE(host.trigger("recognition", "openSettings")) << "not offered with a link";
    EXPECT_FALSE(host.trigger("recognition", "copy")) << "no recognition service to copy from";

    const QVariantMap face = host.activityFace("recognition");
    EXPECT_EQ(face.value("heading").toString(), QStringLiteral("Song"));
    EXPECT_EQ(face.value("subtitle").toString(), QStringLiteral("Band"));

    host.showControls("recognition");
    ASSERT_EQ(model.otherActivityHoverRaw(), QStringLiteral("recognition"));
    EXPECT_TRUE(host.trigger("recognition", "close"));
    EXPECT_FALSE(model.liveActivityInputs().recognitionVisible);
    EXPECT_TRUE(model.otherActivityHoverRaw().isEmpty());
}

TEST_F(MorphHostTest, RecordingStopFailsCleanlyWithoutACaptureTool)
{
    EXPECT_FALSE(host.trigger("recording", "stopRecording"));
    EXPECT_FALSE(host.trigger("recording", "cancel"));
    EXPECT_FALSE(host.trigger("nothing", "reset"));
    EXPECT_EQ(host.activityFace("recording").value("status").toString(), QStringLiteral("REC"));
}

TEST_F(MorphHostTest, ClosedSizeAndRevisionFollowTheModel)
{
    QSignalSpy changed(&host, &MorphHost::changed);
    NotchGeometry g = model.notchGeometry();
    g.notchWidth = 200;
    g.notchHeight = 38;
    model.setNotchGeometry(g);
    model.updateSettings([](TarvioSettings& s) { s.placement = QStringLiteral("edge"); });
    EXPECT_GT(changed.count(), 0);
    EXPECT_EQ(host.closedWidth(), 200);
    EXPECT_EQ(host.closedHeight(), 38);
    model.updateSettings([](TarvioSettings& s) { s.placement = QStringLiteral("floating"); });
    EXPECT_EQ(host.closedWidth(), 170) << "a floating island ignores the notch";
    EXPECT_EQ(host.closedHeight(), 34);
}

} // namespace
