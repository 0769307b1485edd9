// The connection alerts and the microphone's exact restore against a
// private sound server.
#include "features/system/audio/connectionsservice.h"
#include "features/system/audio/microphones.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/pulseinputaudio.h"
#include "platform/linux/pulseoutputdevices.h"
#include "platform/linux/qtclock.h"
#include "tests/support/pulseserver.h"
#include "tests/support/wait.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvio;
using tarvio::test::pactl;

namespace {

class SystemAudioPulseTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        s_server = new QProcess;
        const QString socket = s_dir->filePath("native");
        s_skip = QStandardPaths::findExecutable("pactl").isEmpty()
                     ? QStringLiteral("pactl is not installed")
                     : test::startPulseServer(*s_server, s_dir->path(), socket);
        if (s_skip.isEmpty())
            qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        if (s_skip.isEmpty() && !QTest::qWaitFor([] { return pactl({"info"}).has_value(); }, 10000))
            s_skip = "pulseaudio does not answer";
    }
    static void TearDownTestSuite()
    {
        s_server->kill();
        s_server->waitForFinished(5000);
        delete s_server;
        delete s_dir;
        qunsetenv("PULSE_SERVER");
    }
    void SetUp() override
    {
        if (!s_skip.isEmpty())
            GTEST_SKIP() << s_skip.toStdString();
    }

    inline static QString s_skip;
    inline static QProcess* s_server = nullptr;
    inline static QTemporaryDir* s_dir = nullptr;
    QtClock clock;
    FakeIslandContext island;
};

} // namespace

TEST_F(SystemAudioPulseTest, OutputsLoadedAndUnloaded_RaiseTheirBanners)
{
    PulseOutputDevices devices(clock);
    ConnectionsService service(clock, island, &devices, {});
    service.sync();
    TARVIO_ASSERT_SOON(!service.outputs().empty(), 10000);
    EXPECT_TRUE(island.banners.isEmpty());

    const auto module = pactl({"load-module", "module-null-sink", "sink_name=buds",
                               "sink_properties=device.description=Studio-Buds"});
    ASSERT_TRUE(module);
    TARVIO_ASSERT_SOON(island.banners.size() == 1, 15000);
    EXPECT_EQ(island.banners[0].title, "Studio-Buds");
    EXPECT_EQ(island.banners[0].detail, "Audio device connected");
    EXPECT_TRUE(island.banners[0].verbatimTitle);

    ASSERT_TRUE(pactl({"unload-module", *module}));
    TARVIO_ASSERT_SOON(island.banners.size() == 2, 15000);
    EXPECT_EQ(island.banners[1].title, "Studio-Buds");
    EXPECT_TRUE(island.banners[1].isNeutral);
    service.stop();
}

TEST_F(SystemAudioPulseTest, MuteThenRestore_LeavesTheUsersOwnMute)
{
    const auto second = pactl({"load-module", "module-null-source", "source_name=mic2"});
    ASSERT_TRUE(second);
    ASSERT_TRUE(pactl({"set-source-mute", "mic", "0"}));
    ASSERT_TRUE(pactl({"set-source-mute", "mic2", "1"}));
    PulseInputAudio input(clock);
    MemoryDefaults defaults;
    MicrophoneMute mute(clock, defaults, island, {.input = [&input] { return &input; }, .cancelRecognitionIfListening = {}});

    // recognition's unmute asked while the toggle's mute still runs
    std::vector<std::vector<InputDevice>> answers;
    mute.setMuted(true, [&](std::vector<InputDevice> d) { answers.push_back(d); });
    mute.setMuted(false, [&](std::vector<InputDevice> d) { answers.push_back(d); });
    TARVIO_ASSERT_SOON(answers.size() == 2, 10000);
    ASSERT_FALSE(answers[0].empty());
    EXPECT_TRUE(microphonesMuted(answers[0]));
    const auto state = [&](const char* uid) {
        for (const InputDevice& d : answers[1])
            if (d.uid == QLatin1String(uid))
                return d.muted ? 1 : 0;
        return -1;
    };
    EXPECT_EQ(state("mic"), 0);
    EXPECT_EQ(state("mic2"), 1);
    EXPECT_TRUE(mute.restoreRecord().empty());
    pactl({"unload-module", *second});
}
