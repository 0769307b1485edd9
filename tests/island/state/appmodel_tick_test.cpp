#include "tests/island/state/modelrig.h"

#include "features/clipboard/clipboardhistory.h"
#include "features/system/breakreminders.h"
#include "features/system/audio/hudstate.h"

#include "features/system/audio/microphones.h"

#include "platform/storedform.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

using namespace tarvio;
using tarvio::test::ModelRig;

namespace {

class AppModelTick : public testing::Test {
protected:
    AppModel& start()
    {
        rig.withImages = true;
        AppModel& model = rig.start();
        rig.allSoundsOn();
        return model;
    }
    void ticks(int n) { rig.clock.advance(n * AppModel::tickPeriod); }
    // Ticks one by one; answers the ticks on which the log gained `what`.
    std::vector<int> ticksLogging(int n, const std::string& what)
    {
        std::vector<int> at;
        for (int i = 0; i < n; ++i) {
            const auto before = std::count(rig.log.begin(), rig.log.end(), what);
            ticks(1);
            if (std::count(rig.log.begin(), rig.log.end(), what) != before)
                at.push_back(rig.model->tickCount());
        }
        return at;
    }
    QStringList clipTexts(bool images) const
    {
        QStringList out;
        for (const Clip& c : rig.clipboardModule->history().clips())
            if (c.image.has_value() == images)
                out << (images ? c.image->type : c.text);
        return out;
    }

    ModelRig rig;
};

TEST_F(AppModelTick, PeriodicDutiesRunOnTheirTicks)
{
    AppModel& model = start();
    model.updateSettings([](TarvioSettings& s) {
        s.calendarAlerts = true;
        s.standRemindersEnabled = true;
    });
    rig.defaults().setDate("tarvio.breakReminder.next.stand", rig.clock.now().addSecs(-1));
    rig.system->breakReminders().loadNextDates();
    const int brightnessAtStart = rig.brightness.readCount();
    const int listsAtStart = rig.input.listCount();

    EXPECT_EQ(ticksLogging(12, "battery.read"), (std::vector<int>{4, 8, 12}));
    EXPECT_EQ(model.tickCount(), 12);
    EXPECT_EQ(rig.brightness.readCount() - brightnessAtStart, 12);
    EXPECT_EQ(rig.input.listCount(), listsAtStart); // panel closed: no device refresh
    // the break reminders and the calendar alerts have their turn from the first tick on
    EXPECT_GE(rig.idle.readCount(), 1);
    EXPECT_EQ(rig.calendar.refreshes, 1);
}

TEST_F(AppModelTick, TheTickRunsOnlyWhileTheShellsChecksNeedIt)
{
    AppModel& model = start();
    bool needed = true;
    int checks = 0;
    model.onTick = [&] {
        ++checks;
        return needed;
    };
    ticks(3);
    EXPECT_EQ(checks, 3);
    needed = false;
    ticks(1);
    EXPECT_FALSE(model.ticking());
    ticks(20);
    EXPECT_EQ(checks, 4);

    // Resumed, it turns a period later and keeps its period.
    needed = true;
    model.resumeTick();
    model.resumeTick();
    rig.clock.advance(AppModel::tickPeriod * 0.9);
    EXPECT_EQ(checks, 4);
    rig.clock.advance(AppModel::tickPeriod * 0.1);
    EXPECT_EQ(checks, 5);
    ticks(2);
    EXPECT_EQ(checks, 7);
    model.onTick = nullptr;
}

TEST_F(AppModelTick, InputDevicesRefreshEveryTenTicksWhileThePanelIsOpen)
{
    AppModel& model = start();
    const int atStart = rig.input.listCount();
    model.toggleExpanded(IslandTab::home);
    ASSERT_TRUE(model.isExpanded());
    ticks(20);
    EXPECT_EQ(rig.input.listCount() - atStart, 2);

    // an answer that comes after the panel closed is dropped
    rig.input.setDevices(std::vector<InputDevice>{{"mic", "Microphone", false, 1.0}});
    rig.input.replies().setHeld(true);
    ticks(10);
    model.toggleExpanded(std::nullopt);
    ASSERT_FALSE(model.isExpanded());
    rig.input.replies().releaseAll();
    EXPECT_TRUE(rig.system->microphoneMute().devices().empty());
}

TEST_F(AppModelTick, RetentionPassRunsEvery120TicksAndSavesOnlyWhenClipsGo)
{
    AppModel& model = start();
    model.updateSettings([](TarvioSettings& s) {
        s.clipboardEnabled = true;
        s.clipboardRetentionDays = 7;
    });
    QFile::remove(rig.folder.paths().contentFile()); // written by the settings change
    Clip fresh;
    fresh.id = QUuid::createUuid();
    fresh.createdAt = rig.clock.now();
    // passes its retention 70 s from now, during the second pass's wait
    Clip ageing;
    ageing.id = QUuid::createUuid();
    ageing.createdAt = rig.clock.now().addDays(-7).addSecs(70);
    rig.clipboard().setClips({fresh, ageing});

    ticks(120);
    EXPECT_EQ(rig.clipboard().clips().size(), 2);
    EXPECT_FALSE(QFile::exists(rig.folder.paths().contentFile())); // nothing removed, nothing written

    ticks(119);
    EXPECT_EQ(rig.clipboard().clips().size(), 2); // past its retention, but no pass yet
    ticks(1);
    EXPECT_EQ(rig.clipboard().clips().size(), 1);
    EXPECT_TRUE(QFile::exists(rig.folder.paths().contentFile()));
}

TEST_F(AppModelTick, ClipboardCapture)
{
    AppModel& model = start();
    model.updateSettings([](TarvioSettings& s) { s.clipboardEnabled = true; });

    // given a copy with an image and text
    rig.pasteboard.copyFromElsewhere({{PasteboardType::png, "PNGDATA"}, {PasteboardType::plainText, "caption"}});
    ticks(1);
    EXPECT_EQ(clipTexts(true), QStringList{PasteboardType::png});
    EXPECT_TRUE(clipTexts(false).isEmpty());

    // a string one byte too long is dropped, copy after copy
    const QByteArray tooLong(ClipboardHistory::maximumClipTextBytes + 1, 'x');
    rig.pasteboard.copyFromElsewhere({{PasteboardType::plainText, tooLong}});
    ticks(1);
    rig.pasteboard.copyFromElsewhere({{PasteboardType::plainText, tooLong}});
    ticks(1);
    EXPECT_TRUE(clipTexts(false).isEmpty());

    // concealed content is not taken
    rig.pasteboard.copyFromElsewhere({{PasteboardType::plainText, "secret"}}, {PasteboardType::concealed});
    ticks(1);
    EXPECT_TRUE(clipTexts(false).isEmpty());

    rig.pasteboard.copyFromElsewhere({{PasteboardType::plainText, "hello"}});
    ticks(1);
    EXPECT_EQ(clipTexts(false), QStringList{"hello"});
    ticks(2);
    EXPECT_EQ(clipTexts(false).size(), 1);
}

TEST_F(AppModelTick, ACopyIsReadWhenThePasteboardTellsOfItAndOnlyAnUntoldOneIsPolled)
{
    for (const bool tells : {true, false}) {
        SCOPED_TRACE(tells ? "told" : "polled");
        ModelRig local;
        local.pasteboard.setTellsChanges(tells);
        AppModel& model = local.start();
        model.updateSettings([](TarvioSettings& s) { s.clipboardEnabled = true; });
        local.clock.advance(AppModel::tickPeriod);
        const int reads = local.pasteboard.readCount();

        local.pasteboard.copyFromElsewhere({{PasteboardType::plainText, "hello"}});
        local.clock.advance(0);
        EXPECT_EQ(local.clipboardModule->history().clips().size(), tells ? 1 : 0);
        local.clock.advance(AppModel::tickPeriod);
        ASSERT_EQ(local.clipboardModule->history().clips().size(), 1);
        EXPECT_EQ(local.clipboardModule->history().clips().first().text, QStringLiteral("hello"));
        local.clock.advance(10 * AppModel::tickPeriod);
        EXPECT_EQ(local.pasteboard.readCount(), reads + 1) << "one read for one copy";
    }
}

TEST_F(AppModelTick, CopiesMadeWhileCaptureIsOffAreNeverTaken)
{
    AppModel& model = start();
    rig.pasteboard.copyFromElsewhere({{PasteboardType::plainText, "while off"}});
    ticks(1);
    model.updateSettings([](TarvioSettings& s) { s.clipboardEnabled = true; });
    ticks(2);
    EXPECT_TRUE(clipTexts(false).isEmpty());
}

TEST_F(AppModelTick, SystemAudioObservation)
{
    rig.output.setState(OutputAudioState{0.5, false});
    start();
    EXPECT_DOUBLE_EQ(rig.system->hudState().outputVolume(), 0.5);
    EXPECT_FALSE(rig.system->hudState().volumeHUD()); // the first reading only seeds

    rig.output.setState(OutputAudioState{0.504, false});
    rig.clock.advance(SystemModule::audioPeriod);
    EXPECT_DOUBLE_EQ(rig.system->hudState().outputVolume(), 0.5);
    EXPECT_FALSE(rig.system->hudState().volumeHUD());

    rig.output.setState(OutputAudioState{0.504, true});
    rig.clock.advance(SystemModule::audioPeriod);
    EXPECT_TRUE(rig.system->hudState().outputMuted());
    EXPECT_EQ(rig.system->hudState().volumeHUD(), 0.0);

    rig.output.setState(OutputAudioState{0.8, false});
    rig.clock.advance(SystemModule::audioPeriod);
    EXPECT_EQ(rig.system->hudState().volumeHUD(), 0.8);
}

TEST_F(AppModelTick, AudioThatReportsItsChangesIsNotPolled)
{
    rig.output.setState(OutputAudioState{0.5, false});
    start();
    rig.output.setWatching(true);
    const int reads = rig.output.readCount();
    rig.clock.advance(10 * SystemModule::audioPeriod);
    EXPECT_EQ(rig.output.readCount(), reads);

    rig.output.changeExternally(OutputAudioState{0.8, false});
    EXPECT_EQ(rig.system->hudState().volumeHUD(), 0.8);

    // Reports stopped: polling resumes and catches what went unreported.
    rig.output.setWatching(false);
    rig.output.setState(OutputAudioState{0.3, false});
    rig.clock.advance(SystemModule::audioPeriod);
    EXPECT_DOUBLE_EQ(rig.system->hudState().outputVolume(), 0.3);
    const int polled = rig.output.readCount();
    rig.clock.advance(SystemModule::audioPeriod);
    EXPECT_GT(rig.output.readCount(), polled);
}

TEST_F(AppModelTick, AHungAudioReadIsGivenUpAtItsDeadline)
{
    start();
    rig.output.replies().setHeld(true);
    rig.clock.advance(SystemModule::audioPeriod); // this read never answers
    const int reads = rig.output.readCount();
    rig.clock.advance(1.5);
    EXPECT_EQ(rig.output.readCount(), reads); // still in flight: no second read
    rig.clock.advance(InFlight::defaultDeadline);
    EXPECT_GT(rig.output.readCount(), reads);
}

TEST(InFlightTest, AnswerAfterTheDeadlineOrASupersedingCallIsIgnored)
{
    FakeClock clock;
    InFlight flag;
    const auto first = flag.begin(clock);
    EXPECT_TRUE(flag.busy());
    clock.advance(InFlight::defaultDeadline);
    EXPECT_FALSE(flag.busy());
    EXPECT_FALSE(flag.finish(first));

    const auto second = flag.begin(clock);
    const auto third = flag.begin(clock);
    EXPECT_FALSE(flag.finish(second));
    EXPECT_TRUE(flag.finish(third));
    EXPECT_FALSE(flag.busy());
    clock.advance(InFlight::defaultDeadline); // a cancelled deadline does nothing
    EXPECT_FALSE(flag.busy());
}

} // namespace
