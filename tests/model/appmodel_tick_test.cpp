#include "tests/model/modelrig.h"

#include "features/timer/focustimer.h"

#include "features/system/microphones.h"

#include "platform/storedform.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tarvio;
using tarvio::test::ModelRig;

namespace {

class AppModelTick : public testing::Test {
protected:
    AppModel& start()
    {
        AppModel& model = rig.make();
        AppModel::Duties& d = model.duties();
        d.updateBattery = [this] { batteryTicks.push_back(rig.model->tickCount()); };
        d.deliverNoteReminder = [this](const QUuid& id, const QDateTime& at) {
            delivered.push_back(id);
            QList<QuickNote> notes = rig.model->notes();
            for (QuickNote& n : notes)
                if (n.id == id)
                    n.deliverReminder(at);
            rig.model->setNotes(notes);
        };
        d.completeTimer = [this] {
            ++completions;
            rig.model->focusTimer().setValues(rig.model->focusTimer().duration(), rig.model->focusTimer().remaining(), std::nullopt);
        };
        d.addClip = [this](const QString& text, const std::optional<ApplicationInfo>&) { textClips << text; };
        d.captureClipboardImage = [this](const QByteArray&, const QString& type, const std::optional<ApplicationInfo>&) {
            imageClips << type;
        };
        d.showVolumeHUD = [this](double level) { huds.push_back(level); };
        d.updateBreakReminders = [this](const QDateTime&) { order.push_back("break"); };
        d.updateCalendarAlerts = [this](const QDateTime&) { order.push_back("calendar"); };
        model.start();
        return model;
    }
    void ticks(int n) { rig.clock.advance(n * AppModel::tickPeriod); }

    ModelRig rig;
    std::vector<int> batteryTicks;
    std::vector<QUuid> delivered;
    int completions = 0;
    QStringList textClips, imageClips;
    std::vector<double> huds;
    std::vector<std::string> order;
};

TEST_F(AppModelTick, PeriodicDutiesRunOnTheirTicks)
{
    AppModel& model = start();
    batteryTicks.clear(); // the start-up reading
    const int brightnessAtStart = rig.brightness.readCount();
    const int listsAtStart = rig.input.listCount();

    ticks(12);
    EXPECT_EQ(model.tickCount(), 12);
    EXPECT_EQ(batteryTicks, (std::vector<int>{4, 8, 12}));
    EXPECT_EQ(rig.brightness.readCount() - brightnessAtStart, 12);
    EXPECT_EQ(rig.input.listCount(), listsAtStart); // panel closed: no device refresh
    EXPECT_EQ(order.size(), 24u);
    EXPECT_EQ(order[0], "break");
    EXPECT_EQ(order[1], "calendar");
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
    EXPECT_TRUE(model.microphoneMute().devices().empty());
}

TEST_F(AppModelTick, RetentionPassRunsEvery120TicksAndSavesOnlyWhenClipsGo)
{
    AppModel& model = start();
    int trims = 0;
    bool dropOne = false;
    model.hooks().trimClips = [&] {
        ++trims;
        if (dropOne)
            rig.model->setClips({});
    };
    model.updateSettings([](TarvioSettings& s) {
        s.clipboardEnabled = true;
        s.clipboardRetentionDays = 7;
    });
    trims = 0;
    QFile::remove(rig.folder.paths().contentFile()); // written by the settings change
    Clip clip;
    clip.id = QUuid::createUuid();
    model.setClips({clip});

    ticks(119);
    EXPECT_EQ(trims, 0);
    ticks(1);
    EXPECT_EQ(trims, 1);
    EXPECT_FALSE(QFile::exists(rig.folder.paths().contentFile())); // nothing removed, nothing written

    dropOne = true;
    ticks(120);
    EXPECT_EQ(trims, 2);
    EXPECT_TRUE(QFile::exists(rig.folder.paths().contentFile()));
}

TEST_F(AppModelTick, DueRemindersWaitWhileTheScreenIsLocked)
{
    AppModel& model = start();
    QuickNote due, later, trashed;
    due.id = QUuid::createUuid();
    due.reminderAt = rig.clock.now();
    later.id = QUuid::createUuid();
    later.reminderAt = rig.clock.now().addSecs(3600);
    trashed.id = QUuid::createUuid();
    trashed.reminderAt = rig.clock.now();
    trashed.deletedAt = rig.clock.now();
    model.setNotes({due, later, trashed});

    rig.lock.setLocked(true);
    ticks(3);
    EXPECT_TRUE(delivered.empty());

    rig.lock.setLocked(false);
    ticks(1);
    EXPECT_EQ(delivered, std::vector<QUuid>{due.id});
    ticks(1);
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(AppModelTick, PassedCountdownShowsZeroAndCompletesOnce)
{
    AppModel& model = start();
    model.focusTimer().setValues(model.focusTimer().duration(), model.focusTimer().remaining(), rig.clock.now().addMSecs(700));
    ticks(1);
    EXPECT_NEAR(model.focusTimer().remaining(), 0.2, 1e-9);
    EXPECT_EQ(completions, 0);
    ticks(1);
    EXPECT_EQ(model.focusTimer().remaining(), 0);
    EXPECT_EQ(completions, 1);
    ticks(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(AppModelTick, MediaPositionIsPublishedInSteadySteps)
{
    AppModel& model = start();
    MediaSnapshot s;
    s.bundleIdentifier = "player";
    s.playing = true;
    s.elapsedTimeMicros = 10'000'000;
    s.timestampEpochMicros = storedform::secondsSince1970(rig.clock.now()) * 1'000'000;
    s.playbackRate = 0.05; // 0.025 s of track per tick: below the step
    model.applyMedia(s);
    ticks(1);
    EXPECT_DOUBLE_EQ(model.musicPosition(), 10);
    ticks(1);
    EXPECT_NEAR(model.musicPosition(), 10.05, 1e-9);
}

TEST_F(AppModelTick, ClipboardCapture)
{
    AppModel& model = start();
    model.updateSettings([](TarvioSettings& s) { s.clipboardEnabled = true; });

    // given a copy with an image and text
    rig.pasteboard.copyFromElsewhere({{PasteboardType::png, "PNGDATA"}, {PasteboardType::plainText, "caption"}});
    ticks(1);
    EXPECT_EQ(imageClips, QStringList{PasteboardType::png});
    EXPECT_TRUE(textClips.isEmpty());

    // a string one byte too long is dropped, copy after copy
    const QByteArray tooLong(AppModel::maximumClipTextBytes + 1, 'x');
    rig.pasteboard.copyFromElsewhere({{PasteboardType::plainText, tooLong}});
    ticks(1);
    rig.pasteboard.copyFromElsewhere({{PasteboardType::plainText, tooLong}});
    ticks(1);
    EXPECT_TRUE(textClips.isEmpty());

    // concealed content is not taken
    rig.pasteboard.copyFromElsewhere({{PasteboardType::plainText, "secret"}}, {PasteboardType::concealed});
    ticks(1);
    EXPECT_TRUE(textClips.isEmpty());

    rig.pasteboard.copyFromElsewhere({{PasteboardType::plainText, "hello"}});
    ticks(1);
    EXPECT_EQ(textClips, QStringList{"hello"});
    ticks(2);
    EXPECT_EQ(textClips.size(), 1);
}

TEST_F(AppModelTick, CopiesMadeWhileCaptureIsOffAreNeverTaken)
{
    AppModel& model = start();
    rig.pasteboard.copyFromElsewhere({{PasteboardType::plainText, "while off"}});
    ticks(1);
    model.updateSettings([](TarvioSettings& s) { s.clipboardEnabled = true; });
    ticks(2);
    EXPECT_TRUE(textClips.isEmpty());
}

TEST_F(AppModelTick, SystemAudioObservation)
{
    rig.output.setState(OutputAudioState{0.5, false});
    AppModel& model = start();
    EXPECT_DOUBLE_EQ(model.outputVolume(), 0.5);
    EXPECT_TRUE(huds.empty()); // the first reading only seeds

    rig.output.setState(OutputAudioState{0.504, false});
    rig.clock.advance(AppModel::audioPeriod);
    EXPECT_DOUBLE_EQ(model.outputVolume(), 0.5);
    EXPECT_TRUE(huds.empty());

    rig.output.setState(OutputAudioState{0.504, true});
    rig.clock.advance(AppModel::audioPeriod);
    EXPECT_TRUE(model.outputMuted());
    EXPECT_EQ(huds, std::vector<double>{0.0});

    rig.output.setState(OutputAudioState{0.8, false});
    rig.clock.advance(AppModel::audioPeriod);
    EXPECT_EQ(huds, (std::vector<double>{0.0, 0.8}));
}

TEST_F(AppModelTick, AHungAudioReadIsGivenUpAtItsDeadline)
{
    start();
    rig.output.replies().setHeld(true);
    rig.clock.advance(AppModel::audioPeriod); // this read never answers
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
