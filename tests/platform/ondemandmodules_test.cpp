// The backends whose libraries no start needs: each library is mapped only
// once its feature first runs, and the feature works through the module.
#include "features/apps/terminal/terminalscreen.h"
#include "features/media/recognition/audiofingerprint.h"
#include "platform/fake/fakeclock.h"
#include "platform/linux/edscalendarstore.h"
#include "platform/linux/libarchiveextractor.h"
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

} // namespace
