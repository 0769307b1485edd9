// The recognition controller on the fake clock: its states and messages,
// cancelling at each wait, one private recording at a time, the microphone's
// mute given back (even after a crash), and the result copied.
#include "features/ai/assistant/apikeystore.h"
#include "features/media/recognition/songrecognition.h"
#include "platform/fake/fakeaudiorecorder.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/fakesecretstore.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cmath>

using namespace tarvio;

namespace {

QByteArray wav(std::size_t frames, bool loud)
{
    const auto u32 = [](QByteArray& b, std::uint32_t v) { for (int i = 0; i < 4; ++i) b.append(char(v >> (8 * i))); };
    const auto u16 = [](QByteArray& b, std::uint16_t v) { b.append(char(v)); b.append(char(v >> 8)); };
    QByteArray b("RIFF");
    u32(b, 36 + std::uint32_t(frames * 2));
    b += "WAVEfmt ";
    u32(b, 16);
    u16(b, 1);
    u16(b, 1);
    u32(b, 16000);
    u32(b, 32000);
    u16(b, 2);
    u16(b, 16);
    b += "data";
    u32(b, std::uint32_t(frames * 2));
    for (std::size_t i = 0; i < frames; ++i) {
        // Bursts of a chord, so the signature finds onsets.
        const bool on = loud && (i % 4000) < 1500;
        const double v = on ? 9000 * (std::sin(2 * M_PI * 700 * double(i) / 16000) +
                                      std::sin(2 * M_PI * 2100 * double(i) / 16000))
                            : 0;
        u16(b, std::uint16_t(std::int16_t(std::lround(v / 2))));
    }
    return b;
}

class SongRecognitionTest : public testing::Test {
protected:
    SongRecognition::Services services(bool withCloud)
    {
        return {.recorder = &recorder,
                .http = &http,
                .cloud = withCloud ? &cloud : nullptr,
                .microphoneMuted = [this] { return muted; },
                .setMicrophoneMuted = [this](bool mute, std::function<void(bool)> done) {
                    mutes.push_back(mute);
                    muted = mute;
                    done(muted);
                },
                .copyText = [this](const QString& text) { copied.push_back(text); },
                .runtimeFolder = folder.path(),
                .version = QStringLiteral("1.0"),
                .directBase = QStringLiteral("http://127.0.0.1:9"),
                .timezone = [] { return QStringLiteral("UTC"); }};
    }
    void deliver() { QCoreApplication::processEvents(); }
    QStringList recordings() const
    {
        return QDir(folder.path() + QStringLiteral("/tarvio-recognition")).entryList(QDir::Files);
    }

    test::TempFolder folder;
    FakeClock clock;
    MemoryDefaults defaults;
    FakeAudioRecorder recorder;
    FakeHttpTransport http;
    FakeSecretStore secrets;
    APIKeyStore keys{secrets};
    ACRCloudRecognizer cloud{defaults, keys, http};
    bool muted = false;
    std::vector<bool> mutes;
    QStringList copied;
    SongRecognition recognition{clock, defaults, services(true)};
};

TEST_F(SongRecognitionTest, ASongIsFoundThroughTheBuiltInPathAndCopied)
{
    recorder.bytes = wav(144'000, true);
    recognition.start();
    EXPECT_TRUE(recognition.visible());
    EXPECT_TRUE(recognition.listening());
    EXPECT_EQ(recognition.message(), QStringLiteral("Listening…"));
    EXPECT_EQ(recorder.lastSeconds, 9);
    const QString path = recorder.recording;
    ASSERT_TRUE(path.startsWith(folder.path() + QStringLiteral("/tarvio-recognition/tarvio-song-")));
    EXPECT_EQ(QFileInfo(QFileInfo(path).path()).permissions() & QFileDevice::ReadOther, 0)
        << "the folder is the user's alone";

    clock.advance(9);
    deliver();
    EXPECT_FALSE(QFileInfo::exists(path)) << "the recording goes before the request";
    ASSERT_EQ(http.calls.size(), 1u);
    EXPECT_EQ(recognition.message(), QStringLiteral("Identifying…"));
    http.reply(200, R"({"track":{"title":"Song","subtitle":"Band","url":"https://x.example/s"}})");
    EXPECT_FALSE(recognition.listening());
    EXPECT_TRUE(recognition.visible()) << "the result stays on screen";
    EXPECT_EQ(recognition.message(), QStringLiteral("Song found"));
    EXPECT_EQ(recognition.title(), QStringLiteral("Song"));
    EXPECT_EQ(copied, QStringList{QStringLiteral("Band — Song")});
    recognition.copyResult();
    EXPECT_EQ(copied.size(), 2);
}

TEST_F(SongRecognitionTest, SilenceIsNoMatchWithoutARequestAndErrorsShowTheirText)
{
    recorder.bytes = wav(144'000, false);
    recognition.start();
    clock.advance(9);
    deliver();
    EXPECT_TRUE(http.calls.empty());
    EXPECT_EQ(recognition.message(), QStringLiteral("No match. Try again near the music."));

    recorder.bytes = QByteArray("RIFF short");
    recognition.start();
    clock.advance(9);
    deliver();
    EXPECT_EQ(recognition.message(), QStringLiteral("Not enough audio to identify the song. Try again."));

    recorder.bytes = wav(144'000, true);
    recognition.start();
    clock.advance(9);
    deliver();
    http.reply(429, {});
    EXPECT_EQ(recognition.message(), QStringLiteral("Music catalog unavailable. Check your connection and try again."));
    EXPECT_TRUE(recordings().isEmpty());
    copied.clear();
    recognition.copyResult();
    EXPECT_TRUE(copied.isEmpty()) << "no title, nothing copied";
}

TEST_F(SongRecognitionTest, WithCredentialsTheCloudIsAskedAndItsFailuresShown)
{
    bool saved = false;
    cloud.save(QStringLiteral("identify.acrcloud.com"), QStringLiteral("k"), QStringLiteral("s"),
               [&](std::optional<QString> e) { saved = !e; });
    ASSERT_TRUE(saved);
    recorder.bytes = wav(144'000, false);
    recognition.start();
    clock.advance(9);
    ASSERT_EQ(http.calls.size(), 1u) << "the built-in path is never used";
    EXPECT_EQ(http.calls[0]->request.url.host(), QStringLiteral("identify.acrcloud.com"));
    http.reply(500, {});
    EXPECT_EQ(recognition.message(), QStringLiteral("Song recognition service is unavailable."));
}

TEST_F(SongRecognitionTest, CancellingAtEachWaitLeavesNothingBehind)
{
    // During the recording.
    recorder.bytes = wav(144'000, true);
    recognition.start();
    const QString first = recorder.recording;
    recognition.start();
    EXPECT_FALSE(QFileInfo::exists(first)) << "a second start ends the first run and its file";
    EXPECT_EQ(recordings().size(), 1);
    recognition.cancel();
    EXPECT_FALSE(recognition.visible());
    EXPECT_FALSE(recognition.listening());
    EXPECT_EQ(recognition.message(), QStringLiteral("Listen to identify a song."));
    EXPECT_TRUE(recordings().isEmpty());
    clock.advance(20);
    deliver();
    EXPECT_TRUE(http.calls.empty());

    // During the signature: its answer arrives after the cancel and is dropped.
    recognition.start();
    clock.advance(9);
    recognition.cancel();
    deliver();
    EXPECT_TRUE(http.calls.empty());

    // During the request.
    recognition.start();
    clock.advance(9);
    deliver();
    ASSERT_EQ(http.calls.size(), 1u);
    recognition.cancel();
    EXPECT_TRUE(http.calls[0]->cancelled);
    EXPECT_EQ(recognition.message(), QStringLiteral("Listen to identify a song."));

    // Idle: only the flags change.
    recognition.cancel();
    EXPECT_EQ(recognition.message(), QStringLiteral("Listen to identify a song."));
}

TEST_F(SongRecognitionTest, AMutedMicrophoneIsUnmutedForTheRecordingAndMutedAgain)
{
    muted = true;
    recorder.bytes = wav(144'000, false);
    recognition.start();
    EXPECT_EQ(mutes, std::vector<bool>{false});
    EXPECT_TRUE(defaults.value(QLatin1String(SongRecognition::remuteKey))) << "owed before unmuting";
    clock.advance(9);
    deliver();
    EXPECT_EQ(mutes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(defaults.value(QLatin1String(SongRecognition::remuteKey)));

    // Cancelled mid-recording: muted again too.
    recognition.start();
    recognition.cancel();
    EXPECT_TRUE(muted);

    // A run that never ended (the program died): the next launch mutes.
    muted = false;
    mutes.clear();
    defaults.setBool(QLatin1String(SongRecognition::remuteKey), true);
    SongRecognition relaunched{clock, defaults, services(false)};
    relaunched.restoreOwedMute();
    EXPECT_EQ(mutes, std::vector<bool>{true});
    EXPECT_FALSE(defaults.value(QLatin1String(SongRecognition::remuteKey)));

    // An unmuted microphone is never touched; refused access records nothing.
    mutes.clear();
    recorder.input = false;
    relaunched.start();
    EXPECT_EQ(relaunched.message(), QStringLiteral("Allow microphone access in System Settings."));
    EXPECT_TRUE(relaunched.visible());
    EXPECT_FALSE(relaunched.listening());
    EXPECT_TRUE(mutes.empty());
    EXPECT_EQ(recorder.starts, 2);
}

} // namespace
