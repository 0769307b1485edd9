// The backends whose libraries no start needs: each library is mapped only
// once its feature first runs, and the feature works through the module.
#include "features/apps/terminal/terminalscreen.h"
#include "features/media/recognition/audiofingerprint.h"
#include "platform/fake/fakeclock.h"
#include "platform/linux/atspiaccessibility.h"
#include "platform/linux/edscalendarstore.h"
#include "platform/linux/keyringsecretstore.h"
#include "platform/linux/libarchiveextractor.h"
#include "platform/linux/pulsebackends.h"
#include "platform/linux/qtcamera.h"
#include "platform/linux/systemsoundplayer.h"
#include "tests/support/loadedlibraries.h"
#include "tests/support/tempfolder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(OnDemandModules, EachLibraryIsLoadedWithItsFeaturesFirstUse)
{
    // No calendar server reached: this test's session must not start one.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    const struct {
        const char* library;
        std::function<bool()> use; // true when the feature did its work
    } cases[] = {
        // The module itself: this test program links libpulse for its
        // other cases.
        {"tarvio-pulse.so",
         [] {
             FakeClock clock;
             OnDemandBackendHold startUp;
             OnDemandOutputAudio audio(clock);
             bool answered = false;
             audio.read([&](std::optional<OutputAudioState>) { answered = true; });
             QCoreApplication::processEvents();
             if (answered || test::libraryLoaded("tarvio-pulse.so"))
                 return false; // start-up holds it back
             startUp.release();
             return QTest::qWaitFor([&] { return answered; }, 10000);
         }},
        {"libcanberra.so",
         [] {
             SystemSoundPlayer sounds;
             if (sounds.playNamed(QStringLiteral("No such sound")) != 0 || test::libraryLoaded("libcanberra.so"))
                 return false; // an unknown name costs no load
             sounds.stop(sounds.playNamed(QStringLiteral("Tink")));
             return true;
         }},
        {"libqt6keychain.so",
         [] {
             KeyringSecretStore secrets;
             bool answered = false;
             secrets.read(QStringLiteral("tarvio-test"), QStringLiteral("none"), [&](std::optional<QByteArray> value) {
                 answered = !value;
             });
             return QTest::qWaitFor([&] { return answered; }, 10000);
         }},
        {"libatspi.so",
         [] {
             AtspiAccessibility accessibility;
             bool found = true;
             bool done = false;
             accessibility.readTree([&](AccessibleTree& tree) { found = !tree.windows(1).empty(); }, [&] { done = true; });
             return QTest::qWaitFor([&] { return done; }, 10000) && !found;
         }},
        {"libarchive.so",
         [] {
             test::TempFolder folder;
             folder.write(QStringLiteral("in/app/notes.txt"), "kept");
             QProcess tar;
             tar.start(QStringLiteral("tar"), {QStringLiteral("-czf"), folder.file(QStringLiteral("a.tar.gz")), QStringLiteral("-C"),
                                               folder.file(QStringLiteral("in")), QStringLiteral("app")});
             if (!tar.waitForFinished() || tar.exitCode() != 0)
                 return false;
             const auto error = LibArchiveExtractor().extract(folder.file(QStringLiteral("a.tar.gz")),
                                                              folder.file(QStringLiteral("out")), 1 << 20);
             return !error && folder.read(QStringLiteral("out/app/notes.txt")) == "kept";
         }},
        {"libQt6Multimedia.so",
         [] {
             SystemSoundPlayer sounds;
             if (sounds.playFile(QStringLiteral("/no/such/file.wav")) != 0 || test::libraryLoaded("libQt6Multimedia.so"))
                 return false; // a file that cannot play costs no load
             auto feed = QtCamera().open();
             bool answered = false;
             if (!feed->hasInput())
                 feed->capturePhoto([&](std::optional<QByteArray> jpeg) { answered = !jpeg; });
             return feed->hasInput() || answered;
         }},
        {"libecal-2.0.so",
         [] {
             FakeClock clock;
             EdsCalendarStore store(clock);
             store.hasAccess();
             QCoreApplication::processEvents();
             if (test::libraryLoaded("libecal-2.0.so"))
                 return false; // not for what start-up asks
             store.loadWhenAsked();
             return !store.hasAccess() && QTest::qWaitFor([] { return test::libraryLoaded("libecal-2.0.so"); }, 10000);
         }},
        {"libvterm.so",
         [] {
             TerminalScreen screen(4, 20);
             screen.feed("one\r\n\x1b[1mtwo");
             return screen.text() == QStringLiteral("one\ntwo") && screen.cellAt(1, 0).bold;
         }},
        {"libkissfft",
         [] {
             std::vector<std::int16_t> tone(32'000);
             for (std::size_t i = 0; i < tone.size(); ++i)
                 tone[i] = std::int16_t(8000 * std::sin(2 * M_PI * 1000 * double(i) / 16000));
             return AudioFingerprint::generate(tone).has_value();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        EXPECT_FALSE(test::libraryLoaded(c.library)) << "loaded before its feature ran";
        EXPECT_TRUE(c.use());
        EXPECT_TRUE(test::libraryLoaded(c.library));
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}

struct Counter {
    virtual ~Counter() = default;
    virtual void add(int n) = 0;
};

// Start-up's hold: uses wait in order for the release, a backend the
// module cannot make answers from the event loop, and an unreleased hold
// drops what waits.
TEST(OnDemandModules, BackendsWaitForStartUpAndAnswerWithoutTheirModule)
{
    struct Sum final : Counter {
        std::vector<int>* seen;
        explicit Sum(std::vector<int>* s) : seen(s) {}
        void add(int n) override { seen->push_back(n); }
    };
    std::vector<int> seen;
    int made = 0;
    OnDemandBackend<Counter> counter([&]() -> std::unique_ptr<Counter> {
        ++made;
        return std::make_unique<Sum>(&seen);
    });
    {
        OnDemandBackendHold startUp;
        for (int n : {1, 2, 3})
            counter.use([n](Counter& c) { c.add(n); });
        EXPECT_EQ(made, 0);
        startUp.release();
        EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
        counter.use([](Counter& c) { c.add(4); });
        EXPECT_EQ(seen.back(), 4);
    }
    EXPECT_EQ(made, 1);

    OnDemandBackend<Counter> missing([] { return std::unique_ptr<Counter>(); });
    int absent = 0;
    missing.use([](Counter&) { ADD_FAILURE(); }, [&] { ++absent; });
    EXPECT_EQ(absent, 0) << "answered before the call returned";
    QCoreApplication::processEvents();
    EXPECT_EQ(absent, 1);

    {
        OnDemandBackendHold quitEarly;
        counter.use([](Counter& c) { c.add(5); });
    }
    counter.use([](Counter& c) { c.add(6); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 6}));
}

// The outputs' follower decides at start-up, while the module is still held,
// whether it must poll: a started list says it will tell its changes.
TEST(OnDemandModules, AHeldOutputListThatWasStartedTellsItsChanges)
{
    FakeClock clock;
    OnDemandBackendHold startUp;
    OnDemandOutputDevices devices(clock);
    EXPECT_FALSE(devices.tellsChanges()) << "not started";
    devices.start();
    EXPECT_TRUE(devices.tellsChanges());
    EXPECT_FALSE(test::libraryLoaded("tarvio-pulse.so")) << "asking loaded the module";
}

} // namespace
