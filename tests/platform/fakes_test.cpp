#include "platform/fake/fakecamerausage.h"
#include "platform/fake/fakeinputaudio.h"
#include "platform/fake/fakekeepawake.h"
#include "platform/fake/fakeoutputaudio.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakescreenlock.h"
#include "platform/fake/fakesoundplayer.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

// The fakes keep state the way the real backends do, so tests of the
// services above them see real behaviour.

TEST(FakePasteboardTest, OwnWritesAndForeignCopiesBothCount)
{
    FakePasteboard pb;
    pb.writeText("a");
    EXPECT_EQ(pb.changeCount(), 1);
    pb.copyFromElsewhere({{PasteboardType::png, "PNG"}, {PasteboardType::plainText, "t"}}, {PasteboardType::concealed});
    EXPECT_EQ(pb.changeCount(), 2);

    // A held read answers with what is there when it answers, as a slow owner does.
    pb.replies().setHeld(true);
    std::optional<PasteboardContents> got;
    pb.read({PasteboardType::png}, [&](auto c) { got = c; });
    pb.writeText("later");
    EXPECT_FALSE(got);
    pb.replies().releaseAll();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->types, QStringList{PasteboardType::plainText});
    EXPECT_TRUE(got->data.isEmpty());
}

TEST(FakeInputAudioTest, HeldChangesApplyInOrderAndRefusalsFail)
{
    FakeInputAudio in;
    in.setDevices(std::vector<InputDevice>{{"a", "A", false, 0.8}, {"b", "B", false, 0.5}});
    in.refuseWrites("b");
    in.replies().setHeld(true);
    std::vector<bool> answers;
    in.setMuted("a", true, [&](bool ok) { answers.push_back(ok); });
    in.setMuted("b", true, [&](bool ok) { answers.push_back(ok); });
    in.setVolume("a", 0.0, [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(in.writes().empty());
    in.replies().releaseAll();
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE((*in.currentDevices())[0].muted);
    EXPECT_FALSE((*in.currentDevices())[1].muted);
    EXPECT_DOUBLE_EQ((*in.currentDevices())[0].volume, 0.0);
}

TEST(FakeOutputAudioTest, WritesNotifyAndFailWithoutServer)
{
    FakeOutputAudio out;
    int changes = 0;
    out.setChangeHandler([&] { ++changes; });
    bool ok = false;
    out.setVolume(1.4, [&](bool v) { ok = v; });
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(out.state()->volume, 1.0);
    EXPECT_EQ(changes, 1);
    out.setState(std::nullopt);
    out.setMuted(true, [&](bool v) { ok = v; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(changes, 1);
}

TEST(FakeKeepAwakeTest, OneHoldForManyAsks)
{
    FakeKeepAwake awake;
    bool a = false, b = false;
    awake.inhibit("x", [&](bool v) { a = v; });
    awake.inhibit("x", [&](bool v) { b = v; });
    EXPECT_TRUE(a && b);
    EXPECT_EQ(awake.grantCount(), 1);
    awake.release();
    awake.release();
    EXPECT_EQ(awake.releaseCount(), 1);
    awake.setRefuse(true);
    awake.inhibit("x", [&](bool v) { a = v; });
    EXPECT_FALSE(a);
    EXPECT_FALSE(awake.isHeld());
}

TEST(FakeScreenLockTest, ReportsOnlyRealChanges)
{
    FakeScreenLock lock;
    std::vector<bool> seen;
    lock.setChangeHandler([&](bool l) { seen.push_back(l); });
    lock.setLocked(false);
    lock.setLocked(std::nullopt);
    bool ok = false;
    lock.lock([&](bool v) { ok = v; });
    EXPECT_TRUE(ok);
    lock.setLocked(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    lock.setRefuseLock(true);
    lock.lock([&](bool v) { ok = v; });
    EXPECT_FALSE(ok);
}

TEST(FakeSoundPlayerTest, UnknownNamesAndFilesPlayNothing)
{
    FakeSoundPlayer player;
    const auto glass = player.playNamed("Glass");
    EXPECT_NE(glass, 0u);
    EXPECT_EQ(player.playNamed("Nope"), 0u);
    EXPECT_EQ(player.playFile("/x.aiff"), 0u);
    player.addPlayableFile("/x.aiff");
    const auto file = player.playFile("/x.aiff");
    EXPECT_TRUE(player.isPlaying(glass) && player.isPlaying(file));
    player.stop(glass);
    EXPECT_FALSE(player.isPlaying(glass));
    EXPECT_EQ(player.plays().size(), 4u);
}

TEST(FakeCameraUsageTest, ReportsChangesOnlyWhileStarted)
{
    FakeCameraUsage cams;
    int changes = 0;
    cams.setInUse({{"/dev/video0", "Cam"}});
    cams.start([&] { ++changes; });
    cams.setInUse({{"/dev/video0", "Cam"}});
    EXPECT_EQ(changes, 0);
    cams.setInUse({});
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(cams.isInUse());
    cams.stop();
    cams.setInUse({{"/dev/video0", "Cam"}});
    EXPECT_EQ(changes, 1);
}

} // namespace
