#include "platform/fake/fakeclock.h"
#include "platform/linux/pulseaudioclients.h"
#include "platform/linux/pulseinputaudio.h"
#include "platform/linux/pulseoutputdevices.h"
#include "platform/linux/pulseoutputaudio.h"
#include "platform/linux/qtaudiorecorder.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/systemsoundplayer.h"

#include "tests/support/pulseserver.h"
#include "tests/support/wait.h"
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cmath>
#include <csignal>
#include <memory>
#include <thread>
#include <gtest/gtest.h>

using namespace tarvio;
using tarvio::test::pactl;

namespace {

// Tests share one private server, so they never touch a user's session server.
class PulseAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        const QString socket = s_dir->filePath("native");
        s_server = new QProcess;
        s_skip = test::startPulseServer(*s_server, s_dir->path(), socket);
        if (!s_skip.isEmpty())
            return;
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        // Ready when it answers with its input listed.
        QtClock clock;
        bool ready = false;
        for (int attempt = 0; attempt < 50 && !ready; ++attempt) {
            PulseInputAudio probe(clock); // a fresh client, so a refused connect is not backed off
            std::optional<std::optional<std::vector<InputDevice>>> answer;
            probe.devices([&](auto l) { answer = l; });
            (void)QTest::qWaitFor([&] { return answer.has_value(); }, 3000);
            ready = answer && *answer && !(*answer)->empty();
        }
        if (!ready)
            s_skip = "pulseaudio did not come up with its null devices";
    }
    static void TearDownTestSuite()
    {
        if (s_server) {
            s_server->kill();
            s_server->waitForFinished(5000);
        }
        delete s_server;
        delete s_dir;
        s_server = nullptr;
        s_dir = nullptr;
        qunsetenv("PULSE_SERVER");
    }
    void SetUp() override
    {
        if (!s_skip.isEmpty())
            GTEST_SKIP() << s_skip.toStdString();
    }

    template <class T, class Call>
    static T await(Call call)
    {
        std::optional<T> out;
        call([&](T v) { out = std::move(v); });
        [&] { TARVIO_ASSERT_SOON(out.has_value(), 5000); }();
        return out.value_or(T{});
    }

    inline static QString s_skip;
    inline static QProcess* s_server = nullptr;
    inline static QTemporaryDir* s_dir = nullptr;
    QtClock clock;
};

TEST_F(PulseAudioTest, OutputVolumeAndMuteRoundTrip)
{
    PulseOutputAudio out(clock);
    int changes = 0;
    out.setChangeHandler([&] { ++changes; });

    EXPECT_TRUE(await<bool>([&](auto cb) { out.setVolume(0.25, cb); }));
    auto s = await<std::optional<OutputAudioState>>([&](auto cb) { out.read(cb); });
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->volume, 0.25, 0.001);

    EXPECT_TRUE(await<bool>([&](auto cb) { out.setMuted(true, cb); }));
    s = await<std::optional<OutputAudioState>>([&](auto cb) { out.read(cb); });
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->muted);

    // Levels beyond the range are clamped, never wrapped.
    EXPECT_TRUE(await<bool>([&](auto cb) { out.setVolume(7.0, cb); }));
    s = await<std::optional<OutputAudioState>>([&](auto cb) { out.read(cb); });
    EXPECT_NEAR(s->volume, 1.0, 0.001);
    EXPECT_TRUE(await<bool>([&](auto cb) { out.setMuted(false, cb); }));
    TARVIO_ASSERT_SOON(changes > 0, 5000);
}

// Reads until one is answered from the kept state (the first answers may
// predate the subscription); false when none is.
bool settleKept(PulseOutputAudio& out)
{
    for (int i = 0; i < 20; ++i) {
        const int before = out.serverReads();
        bool answered = false;
        out.read([&](auto) { answered = true; });
        if (out.serverReads() == before)
            return answered;
        if (!QTest::qWaitFor([&] { return answered; }, 5000))
            return false;
    }
    return false;
}

TEST_F(PulseAudioTest, OutputReadsAtRestAskNoServerYetHearEveryChange)
{
    if (QStandardPaths::findExecutable("pactl").isEmpty())
        GTEST_SKIP() << "pactl is not installed";
    PulseOutputAudio out(clock);
    auto read = [&] { return await<std::optional<OutputAudioState>>([&](auto cb) { out.read(cb); }); };
    ASSERT_TRUE(await<bool>([&](auto cb) { out.setVolume(0.5, cb); }));
    ASSERT_TRUE(await<bool>([&](auto cb) { out.setMuted(false, cb); }));
    ASSERT_TRUE(settleKept(out));

    // given the server cannot answer, then reads at rest still answer at once
    ::kill(pid_t(s_server->processId()), SIGSTOP);
    for (int i = 0; i < 3; ++i) {
        std::optional<OutputAudioState> got;
        out.read([&](auto s) { got = s; });
        EXPECT_TRUE(got) << "answered before read() returned";
        EXPECT_NEAR(got.value_or(OutputAudioState{}).volume, 0.5, 0.001);
    }
    ::kill(pid_t(s_server->processId()), SIGCONT);

    std::optional<QString> other;
    auto run = [](QStringList args) { EXPECT_TRUE(pactl(args)) << args.join(' ').toStdString(); };
    struct Case {
        const char* name;
        std::function<void()> change;
        OutputAudioState expected;
    };
    const Case cases[] = {
        {"another client sets the level", [&] { run({"set-sink-volume", "out", "30%"}); }, {0.30, false}},
        {"another client mutes", [&] { run({"set-sink-mute", "out", "1"}); }, {0.30, true}},
        {"our own write", [&] { EXPECT_TRUE(await<bool>([&](auto cb) { out.setMuted(false, cb); })); },
         {0.30, false}},
        {"another output becomes the default",
         [&] {
             other = pactl({"load-module", "module-null-sink", "sink_name=other"});
             ASSERT_TRUE(other);
             run({"set-sink-volume", "other", "70%"});
             run({"set-default-sink", "other"});
         },
         {0.70, false}},
        {"the first output is the default again", [&] { run({"set-default-sink", "out"}); }, {0.30, false}},
        {"a level step on the output not in use", [&] { run({"set-sink-volume", "other", "10%"}); },
         {0.30, false}},
    };
    auto near = [](std::optional<OutputAudioState> s, OutputAudioState e) {
        return s && std::abs(s->volume - e.volume) < 0.001 && s->muted == e.muted;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_TRUE(QTest::qWaitFor([&] { return near(read(), c.expected); }, 5000));
        EXPECT_TRUE(settleKept(out)) << "kept again at rest";
        EXPECT_TRUE(near(read(), c.expected));
    }
    if (other)
        pactl({"unload-module", *other});
    pactl({"set-sink-volume", "out", "100%"});
}

TEST_F(PulseAudioTest, InputsLeaveOutMonitorsAndChangesRunInOrder)
{
    PulseInputAudio in(clock);
    auto list = await<std::optional<std::vector<InputDevice>>>([&](auto cb) { in.devices(cb); });
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front().uid, "mic");
    EXPECT_FALSE(list->front().name.isEmpty());
    EXPECT_EQ(await<std::optional<QString>>([&](auto cb) { in.defaultDevice(cb); }), QString("mic"));

    // given three changes asked at once
    std::vector<std::pair<int, bool>> answers;
    in.setMuted("mic", true, [&](bool ok) { answers.push_back({1, ok}); });
    in.setMuted("mic", false, [&](bool ok) { answers.push_back({2, ok}); });
    in.setVolume("mic", 0.3, [&](bool ok) { answers.push_back({3, ok}); });
    in.setMuted("mic", true, [&](bool ok) { answers.push_back({4, ok}); });
    TARVIO_ASSERT_SOON((answers.size()) == (size_t(4)), 5000);
    // then they answer in order and the last one holds
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, true}, {4, true}}));
    list = await<std::optional<std::vector<InputDevice>>>([&](auto cb) { in.devices(cb); });
    ASSERT_TRUE(list && !list->empty());
    EXPECT_TRUE(list->front().muted);
    EXPECT_NEAR(list->front().volume, 0.3, 0.001);

    EXPECT_FALSE(await<bool>([&](auto cb) { in.setMuted("out.monitor", true, cb); })) << "monitors are no inputs";
    EXPECT_FALSE(await<bool>([&](auto cb) { in.setMuted("no-such-source", true, cb); }));
    in.setMuted("mic", false, [](bool) {});
}

TEST_F(PulseAudioTest, HungServerAnswersUnavailableAtTheDeadline)
{
    FakeClock fake;
    PulseOutputAudio out(fake);
    ASSERT_TRUE(await<std::optional<OutputAudioState>>([&](auto cb) { out.read(cb); }));

    ::kill(pid_t(s_server->processId()), SIGSTOP);
    bool answered = false;
    std::optional<OutputAudioState> got = OutputAudioState{};
    out.read([&](auto s) {
        answered = true;
        got = s;
    });
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
    fake.advance(2.0);
    ::kill(pid_t(s_server->processId()), SIGCONT);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(got.has_value());
}

TEST_F(PulseAudioTest, NamedSoundsPlayOnlyForKnownNames)
{
    SystemSoundPlayer player;
    const auto id = player.playNamed("Glass");
    EXPECT_NE(id, 0u);
    player.stop(id);
    EXPECT_EQ(player.playNamed("Nonexistent"), 0u);
    EXPECT_EQ(player.playFile("/no/such/file.wav"), 0u);
}

// One run() of a client: what it was given, and where.
struct ClientAnswer {
    std::atomic<bool> done = false;
    bool unavailable = false;
    bool onCaller = false;
};

std::shared_ptr<ClientAnswer> ask(PulseClient& client)
{
    auto a = std::make_shared<ClientAnswer>();
    client.run([a, caller = std::this_thread::get_id()](pa_context* c) {
        a->unavailable = !c;
        a->onCaller = std::this_thread::get_id() == caller;
        a->done = true;
    });
    return a;
}

void advanceTo(FakeClock& clock, double t)
{
    clock.advance(t - clock.monotonicSeconds());
}

TEST_F(PulseAudioTest, ConnectsWhenTheServerAppearsAfterTheBackOffAndStaysConnected)
{
    FakeClock fake;
    PulseClient client(fake);
    QTemporaryDir dir;
    const QByteArray server = qgetenv("PULSE_SERVER");
    struct Restore {
        QByteArray value;
        ~Restore() { qputenv("PULSE_SERVER", value); }
    } restore{server};
    qputenv("PULSE_SERVER", ("unix:" + dir.filePath("none")).toUtf8());
    auto first = ask(client);
    TARVIO_ASSERT_SOON(first->done.load(), 3000);
    EXPECT_TRUE(first->unavailable);

    // given the server is back, then it is not asked before the retry time
    qputenv("PULSE_SERVER", server);
    auto early = ask(client);
    EXPECT_TRUE(early->done && early->unavailable);
    EXPECT_EQ(client.connectAttempts(), 1);

    advanceTo(fake, PulseClient::kFirstRetrySeconds);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto a = ask(client);
        TARVIO_ASSERT_SOON(a->done.load(), 3000);
        EXPECT_FALSE(a->unavailable);
    }
    EXPECT_EQ(client.connectAttempts(), 2) << "one connection serves every operation";
}

// Loads or unloads a module on the private server; answers the module index
// (PA_INVALID_INDEX on failure) or whether the unload worked.
uint32_t loadModule(PulseClient& client, const char* name, const char* args)
{
    std::atomic<uint32_t> index = PA_INVALID_INDEX;
    std::atomic<bool> done = false;
    client.run([&](pa_context* c) {
        if (!c || !pa_context_load_module(
                      c, name, args,
                      [](pa_context*, uint32_t i, void* u) {
                          auto* p = static_cast<std::pair<std::atomic<uint32_t>*, std::atomic<bool>*>*>(u);
                          *p->first = i;
                          *p->second = true;
                          delete p;
                      },
                      new std::pair<std::atomic<uint32_t>*, std::atomic<bool>*>(&index, &done)))
            done = true;
    });
    [&] { TARVIO_ASSERT_SOON(done.load(), 5000); }();
    return index;
}

void unloadModule(PulseClient& client, uint32_t index)
{
    std::atomic<bool> done = false;
    client.run([&](pa_context* c) {
        auto* fn = new std::function<void(bool)>([&](bool) { done = true; });
        if (!c) {
            (*fn)(false);
            delete fn;
            return;
        }
        PulseClient::whenDone(pa_context_unload_module(c, index, PulseClient::successCallback(), fn), fn);
    });
    [&] { TARVIO_ASSERT_SOON(done.load(), 5000); }();
}

const OutputDevice* sinkNamed(const OutputDeviceList& list, const std::string& uid)
{
    for (const auto& d : list.devices)
        if (d.uid == uid)
            return &d;
    return nullptr;
}

TEST_F(PulseAudioTest, OutputDevicesListFollowAndSwitchTheDefault)
{
    PulseOutputDevices devices(clock);
    int changes = 0;
    devices.setChangeHandler([&] { ++changes; });
    devices.start();
    TARVIO_ASSERT_SOON(sinkNamed(devices.cached(), "out"), 5000);
    const std::uint32_t outId = sinkNamed(devices.cached(), "out")->id;
    EXPECT_NE(outId, 0u);
    EXPECT_FALSE(sinkNamed(devices.cached(), "out")->name.isEmpty());
    EXPECT_EQ(devices.cached().defaultId, outId);

    // given a second output plugged in while the service runs
    PulseClient admin(clock);
    const uint32_t module =
        loadModule(admin, "module-null-sink", "sink_name=out2 sink_properties=device.description=Second");
    ASSERT_NE(module, PA_INVALID_INDEX);
    // then the cache hears of it without being asked
    TARVIO_ASSERT_SOON(sinkNamed(devices.cached(), "out2"), 5000);
    const std::uint32_t secondId = sinkNamed(devices.cached(), "out2")->id;
    EXPECT_EQ(sinkNamed(devices.cached(), "out2")->name, QStringLiteral("Second"));
    EXPECT_NE(secondId, outId);
    EXPECT_EQ(sinkNamed(devices.cached(), "out")->id, outId) << "ids stay with their sink";

    // when it becomes the default
    const int before = changes;
    bool answered = false, ok = false;
    devices.setDefault(secondId, [&](bool r) {
        answered = true;
        ok = r;
    });
    EXPECT_EQ(devices.cached().defaultId, secondId) << "shown at once";
    EXPECT_GT(changes, before);
    TARVIO_ASSERT_SOON(answered, 5000);
    EXPECT_TRUE(ok);
    auto list = await<std::optional<OutputDeviceList>>([&](auto cb) { devices.read(cb); });
    ASSERT_TRUE(list);
    EXPECT_EQ(list->defaultId, secondId);

    // an output the list does not have is refused and changes nothing
    EXPECT_FALSE(await<bool>([&](auto cb) { devices.setDefault(9999, cb); }));
    EXPECT_EQ(devices.cached().defaultId, secondId);

    // when the second output goes away the server falls back to the first
    unloadModule(admin, module);
    TARVIO_ASSERT_SOON(!sinkNamed(devices.cached(), "out2"), 5000);
    TARVIO_ASSERT_SOON((devices.cached().defaultId) == (outId), 5000);
    EXPECT_TRUE(await<bool>([&](auto cb) { devices.setDefault(outId, cb); }));
}

// Points the clients made in a test at a socket no server listens on.
class PulseAudioUnavailableTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("PULSE_SERVER", ("unix:" + m_dir.filePath("none")).toUtf8()); }
    void TearDown() override
    {
        if (m_saved.isEmpty())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", m_saved);
    }

    QTemporaryDir m_dir;
    QByteArray m_saved = qgetenv("PULSE_SERVER");
};

TEST_F(PulseAudioUnavailableTest, NoServerAnswersUnavailable)
{
    QtClock clock;
    PulseOutputAudio out(clock);
    PulseInputAudio in(clock);
    bool readDone = false, listDone = false, writeDone = false;
    out.read([&](auto s) {
        readDone = true;
        EXPECT_FALSE(s);
    });
    in.devices([&](auto l) {
        listDone = true;
        EXPECT_FALSE(l);
    });
    in.setMuted("mic", true, [&](bool ok) {
        writeDone = true;
        EXPECT_FALSE(ok);
    });
    TARVIO_ASSERT_SOON(readDone && listDone && writeDone, 3000);
}

TEST_F(PulseAudioUnavailableTest, FailedConnectBacksOffOnTheClock)
{
    FakeClock fake;
    PulseClient client(fake);
    auto first = ask(client);
    TARVIO_ASSERT_SOON(first->done.load(), 3000);
    EXPECT_TRUE(first->unavailable);
    int attempts = 1;
    ASSERT_EQ(client.connectAttempts(), attempts);

    for (double delay : {1.0, 2.0, 4.0, 8.0, 16.0, 30.0, 30.0}) {
        SCOPED_TRACE(delay);
        const double failedAt = fake.monotonicSeconds();
        // within the window: answered at once, on the caller's thread, with no new connection
        for (double at : {0.0, 0.0, delay / 2, delay - 0.01}) {
            advanceTo(fake, failedAt + at);
            auto a = ask(client);
            EXPECT_TRUE(a->done) << "at " << at;
            EXPECT_TRUE(a->unavailable);
            EXPECT_TRUE(a->onCaller);
        }
        EXPECT_EQ(client.connectAttempts(), attempts);
        // at the retry time: one new attempt, which fails again
        advanceTo(fake, failedAt + delay);
        auto retry = ask(client);
        TARVIO_ASSERT_SOON(retry->done.load(), 3000);
        EXPECT_TRUE(retry->unavailable);
        EXPECT_EQ(client.connectAttempts(), ++attempts);
    }
}

} // namespace

namespace {

// A recording client that says it is the meeting program; from a
// monitor of the output it is not recording from a microphone.
TEST_F(PulseAudioTest, RecordingClientsAreTheMicrophoneStreams)
{
    const QString parecord = QStandardPaths::findExecutable("parecord");
    if (parecord.isEmpty())
        GTEST_SKIP() << "parecord is not installed";
    PulseAudioClients clients(clock);
    auto recorders = [&] {
        return await<std::optional<std::vector<RecordingClient>>>([&](auto cb) { clients.recordingClients(cb); })
            .value_or(std::vector<RecordingClient>{});
    };
    EXPECT_TRUE(recorders().empty());

    QProcess mic, monitor;
    for (auto [p, device] : {std::pair{&mic, "mic"}, std::pair{&monitor, "out.monitor"}}) {
        p->start(parecord, {QStringLiteral("--device=%1").arg(device), "--property=application.process.binary=/opt/zoom/zoom",
                            "--raw", "/dev/null"});
        ASSERT_TRUE(p->waitForStarted(5000));
    }
    std::vector<RecordingClient> seen;
    TARVIO_ASSERT_SOON(!(seen = recorders()).empty(), 10000);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().identity, QStringLiteral("zoom"));
    for (QProcess* p : {&mic, &monitor}) {
        p->kill();
        p->waitForFinished(5000);
    }
    TARVIO_ASSERT_SOON(recorders().empty(), 10000);
}

} // namespace

namespace {

TEST(PulseStreamProperties, WhoRecords)
{
    using P = std::vector<std::pair<QByteArray, QByteArray>>;
    const QByteArray portal = "pipewire.access.portal.app_id", binary = "application.process.binary",
                     pid = "application.process.id";
    const struct {
        P props;
        const char* identity; // nullptr: none
        qint64 pid;
    } cases[] = {
        {{{binary, QByteArray("/opt/zoom/zoom\0", 15)}, {pid, "4242"}}, "zoom", 4242},
        {{{portal, "us.zoom.Zoom"}, {binary, "zoom"}}, "us.zoom.Zoom", 0},
        {{{binary, "teams-for-linux"}, {pid, "-5"}}, "teams-for-linux", 0},
        {{{portal, "../../x"}, {binary, "/usr/bin/zoom"}}, "zoom", 0},
        {{{binary, "zoom"}, {pid, "99999999999"}}, "zoom", 0},
        {{{binary, "/usr/bin/"}}, nullptr, 0},
        {{{binary, QByteArray("zo\0om", 5)}}, nullptr, 0},
        {{{binary, "\xff\xfe"}}, nullptr, 0},
        {{{binary, "a\x01" "b"}}, nullptr, 0},
        {{{binary, QByteArray(300, 'a')}}, nullptr, 0},
        {{{"application.name", "Zoom"}}, nullptr, 0},
        {{}, nullptr, 0},
    };
    for (const auto& c : cases) {
        const auto client = pulseprops::recordingClient(c.props);
        if (!c.identity) {
            EXPECT_FALSE(client) << client->identity.toStdString();
            continue;
        }
        ASSERT_TRUE(client) << c.identity;
        EXPECT_EQ(client->identity, QString::fromUtf8(c.identity));
        EXPECT_EQ(client->pid, c.pid) << c.identity;
    }
}

} // namespace

namespace {

// Zero crossings of 16-bit mono samples, counted once per rise.
int rises(const QByteArray& pcm)
{
    const auto* s = reinterpret_cast<const qint16*>(pcm.constData());
    const qsizetype n = pcm.size() / 2;
    int count = 0;
    for (qsizetype i = 1; i < n; ++i)
        count += s[i - 1] < 0 && s[i] >= 0 ? 1 : 0;
    return count;
}

// The recorder behind song recognition, on a private server of its own
// whose only input is a 440 Hz tone: recorded as a whole WAV file of 16 kHz
// mono samples, made by the recorder with mode 0600.
TEST(PulseAudioRecorderTest, WritesTheToneItHearsIntoAPrivateWav)
{
    QTemporaryDir serverDir;
    QProcess server;
    const QString socket = serverDir.filePath("native");
    const QString skip =
        test::startPulseServer(server, serverDir.path(), socket, {"-L", "module-sine-source source_name=tone frequency=440 rate=16000"});
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    const QByteArray earlier = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    struct Restore {
        QProcess& server;
        QByteArray earlier;
        ~Restore()
        {
            server.kill();
            server.waitForFinished(5000);
            if (earlier.isEmpty())
                qunsetenv("PULSE_SERVER");
            else
                qputenv("PULSE_SERVER", earlier);
        }
    } restore{server, earlier};

    QTemporaryDir dir;
    const QString path = dir.filePath("recording.wav");
    QtAudioRecorder recorder;
    TARVIO_ASSERT_SOON(recorder.hasInput(), 5000);
    const auto error = recorder.start(path, 1.0);
    ASSERT_FALSE(error.has_value()) << error->toStdString();
    EXPECT_TRUE(recorder.start(dir.filePath("second.wav"), 1.0).has_value()) << "one recording at a time";
    EXPECT_FALSE(QFile::exists(dir.filePath("second.wav")));
    QFile file(path);
    EXPECT_EQ(file.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser), 0);
    // It stops by itself after the second it was given, completing the header.
    const auto finished = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) && f.size() > 44 && f.read(44) == wavHeader(f.size() - 44);
    };
    TARVIO_ASSERT_SOON(finished(), 8000);

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 44);
    EXPECT_EQ(bytes.left(44), wavHeader(bytes.size() - 44)) << "the header counts what was written";
    EXPECT_LE(bytes.size() - 44, 32000) << "no more than the second asked for";
    const QByteArray pcm = bytes.mid(44);
    const double seconds = pcm.size() / 32000.0;
    ASSERT_GT(seconds, 0.9);
    EXPECT_NEAR(rises(pcm) / seconds, 440, 40) << "the recording is the tone, not silence or noise";

    EXPECT_TRUE(recorder.start(path, 1.0).has_value()) << "an existing file is never recorded over";
}

} // namespace
