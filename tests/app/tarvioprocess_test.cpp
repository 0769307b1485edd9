// The program as a user meets it, on the test session's X server (Xvfb +
// openbox) and D-Bus: its command line, a second launch, signals, the
// keyboard and the ways the open panel closes.
#include "platform/linux/x11windowlist.h"
#include "tests/support/loadedlibraries.h"
#include "tests/support/tempfolder.h"
#include "tests/support/x11input.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <csignal>
#include <functional>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

using namespace tarvio;

namespace {

using test::ClickCounter;
using test::onX11;
using test::qtConnection;
using test::rootWindow;

QString binary() { return qEnvironmentVariable("TARVIO_BINARY_DIR") + QStringLiteral("/app/tarvio"); }

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

std::uint32_t cardinal(xcb_connection_t* c, xcb_window_t w, const char* name, xcb_atom_t type)
{
    auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom(c, name), type, 0, 1), nullptr);
    std::uint32_t v = 0;
    if (reply && xcb_get_property_value_length(reply) >= 4)
        v = *static_cast<std::uint32_t*>(xcb_get_property_value(reply));
    free(reply);
    return v;
}

xcb_window_t activeWindow(xcb_connection_t* c)
{
    return cardinal(c, rootWindow(c), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
}

qint64 activePid(xcb_connection_t* c)
{
    const xcb_window_t w = activeWindow(c);
    return w ? cardinal(c, w, "_NET_WM_PID", XCB_ATOM_CARDINAL) : 0;
}

xcb_keycode_t keycode(xcb_connection_t* c, xcb_keysym_t sym)
{
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, sym);
    const xcb_keycode_t k = codes ? codes[0] : 0;
    free(codes);
    xcb_key_symbols_free(symbols);
    return k;
}

// Presses the keys in order and lets them go in reverse.
void typeKeys(xcb_connection_t* c, std::initializer_list<xcb_keysym_t> syms)
{
    std::vector<xcb_keycode_t> codes;
    for (xcb_keysym_t s : syms)
        codes.push_back(keycode(c, s));
    for (xcb_keycode_t k : codes)
        xcb_test_fake_input(c, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    for (auto it = codes.rbegin(); it != codes.rend(); ++it)
        xcb_test_fake_input(c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

void movePointer(xcb_connection_t* c, int x, int y)
{
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, rootWindow(c), std::int16_t(x), std::int16_t(y), 0);
    xcb_flush(c);
}

void openHotKey(xcb_connection_t* c) { typeKeys(c, {XK_Control_L, XK_Alt_L, XK_space}); }

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Outcome runOnce(const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(binary(), args);
    Outcome r;
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

class TarvioProcessTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!onX11())
            GTEST_SKIP() << "needs an X server (run inside scripts/with-test-session)";
        env = QProcessEnvironment::systemEnvironment();
        for (const char* sub : {"config", "data", "cache", "runtime"})
            QDir().mkpath(home.path() + QLatin1Char('/') + QLatin1String(sub));
        QFile::setPermissions(home.path() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
        // Marks the start-up steps on stderr; the hot keys come after the first frame.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tarvio.startup.debug=true"));
    }
    void TearDown() override
    {
        if (island.state() != QProcess::NotRunning) {
            island.terminate();
            island.waitForFinished(5000);
        }
    }

    // A returning user (no guide, no tour) without the greeting, so the
    // island rests at once; `settings` adds fields of the settings record.
    void writeDefaults(QJsonObject settings = {})
    {
        settings.insert(QStringLiteral("greeting"), false);
        const QByteArray record = QJsonDocument(settings).toJson(QJsonDocument::Compact);
        QJsonObject defaults{
            {QStringLiteral("tarvio.featureTourCompleted"), QJsonObject{{QStringLiteral("bool"), true}}},
            {QStringLiteral("tarvio.permissionGuideVersion"), QJsonObject{{QStringLiteral("integer"), 3}}},
            {QStringLiteral("tarvio.settings"), QJsonObject{{QStringLiteral("data"), QString::fromLatin1(record.toBase64())}}},
        };
        QFile f(home.path() + QStringLiteral("/config/Tarvio/com.orbiquellanta.tarvio.json"));
        QDir().mkpath(QFileInfo(f).path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(defaults).toJson());
    }

    void startIsland(const QStringList& args = {})
    {
        island.setProcessEnvironment(env);
        island.start(binary(), args);
        ASSERT_TRUE(island.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([&] { return islandBounds().has_value(); }, 15000))
            << "the island window did not appear: " << island.readAllStandardError().toStdString();
        // Until then a hot key finds nothing grabbed.
        QByteArray err;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (err += island.readAllStandardError()).contains("after first frame"); }, 15000))
            << "the island did not finish its start: " << err.toStdString();
    }

    // The island's window: at the top centre of the screen.
    std::optional<QRect> islandBounds(qint64 pid = 0)
    {
        const int centre = QGuiApplication::primaryScreen()->geometry().width() / 2;
        for (const ListedWindow& w : list.capture()) {
            if (w.owner == (pid ? pid : island.processId()) && w.layer == 0 && w.bounds.y() < 80
                && std::abs(w.bounds.center().x() - centre) <= 2)
                return w.bounds;
        }
        return std::nullopt;
    }
    int windowsOf(qint64 pid)
    {
        int n = 0;
        for (const ListedWindow& w : list.capture())
            n += w.owner == pid ? 1 : 0;
        return n;
    }
    bool expanded()
    {
        const auto b = islandBounds();
        return b && b->height() > 120;
    }
    bool waitExpanded(bool want, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return expanded() == want; }, ms);
    }
    // The pointer over the middle of the island as it is now.
    void pointerOnIsland()
    {
        std::optional<QRect> b;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (b = islandBounds()).has_value(); }, 3000));
        movePointer(qtConnection(), b->center().x(), b->center().y());
        QTest::qWait(100);
    }

    test::TempFolder home;
    QProcessEnvironment env;
    QProcess island;
    X11WindowList list;
};

TEST_F(TarvioProcessTest, CommandLineHelpVersionAndErrors)
{
    const Outcome help = runOnce({QStringLiteral("--help")}, env);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* part : {"--settings", "--island-tab=", "--feature-tour", "--claude-statusline", "standard input"})
        EXPECT_TRUE(help.out.contains(part)) << part;

    const Outcome version = runOnce({QStringLiteral("--version")}, env);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("Quorvena ")) << version.out.toStdString();

    const Outcome unknown = runOnce({QStringLiteral("--bogus")}, env);
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("unknown option '--bogus'")) << unknown.err.toStdString();
    EXPECT_TRUE(unknown.out.isEmpty());

    QProcessEnvironment away = env;
    away.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
    const Outcome unreachable = runOnce({}, away);
    EXPECT_EQ(unreachable.exitCode, 1) << "a crash or abort instead of a clear exit";
    EXPECT_TRUE(unreachable.err.contains("cannot open display :4711")) << unreachable.err.toStdString();
    away.remove(QStringLiteral("DISPLAY"));
    const Outcome unset = runOnce({}, away);
    EXPECT_EQ(unset.exitCode, 1);
    EXPECT_TRUE(unset.err.contains("cannot open display")) << unset.err.toStdString();
}

TEST_F(TarvioProcessTest, SecondLaunchHandsSettingsToTheFirstAndEnds)
{
    writeDefaults();
    startIsland();
    ASSERT_EQ(windowsOf(island.processId()), 1);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(binary(), {QStringLiteral("--settings")});
    ASSERT_TRUE(second.waitForFinished(15000)) << "the second launch kept running";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    EXPECT_TRUE(QTest::qWaitFor([&] { return windowsOf(island.processId()) == 2; }, 8000))
        << "the first instance did not open its settings window";
    EXPECT_TRUE(islandBounds().has_value());
    EXPECT_EQ(island.state(), QProcess::Running);
}

TEST_F(TarvioProcessTest, TheRestingIslandMapsNoLibraryOfAFeatureNotYetUsed)
{
    writeDefaults();
    startIsland();
    QTest::qWait(300);
    const std::string pid = std::to_string(island.processId());
    for (const char* library : {"libarchive.so", "libQt6Multimedia.so", "libQt6Positioning.so", "libvterm.so", "libkissfft",
                                "libtesseract.so"})
        EXPECT_FALSE(test::libraryLoaded(library, pid)) << library;
}

TEST_F(TarvioProcessTest, WithoutASessionBusTheLockStopsTheSecond)
{
    writeDefaults();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + home.path()
                                                              + QStringLiteral("/no-bus"));
    startIsland();
    const Outcome second = runOnce({QStringLiteral("--settings")}, env);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_TRUE(second.err.contains("already running")) << second.err.toStdString();
    EXPECT_EQ(windowsOf(island.processId()), 1);
}

TEST_F(TarvioProcessTest, HangUpRunsTheQuitSequence)
{
    writeDefaults();
    startIsland();
    ::kill(pid_t(island.processId()), SIGHUP);
    ASSERT_TRUE(island.waitForFinished(5000)) << "SIGHUP did not end the island";
    EXPECT_EQ(island.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(island.exitCode(), 0);
    const QString content = home.path() + QStringLiteral("/data/Tarvio/data.json");
    ASSERT_TRUE(QFileInfo::exists(content)) << "the content file was not saved";
    EXPECT_EQ(test::modeOf(content), 0600);
}

// What the data folder may hold past what the stores expect: FIFOs (a read
// would block start-up for good) and a script past the prompter's limit.
TEST_F(TarvioProcessTest, SpecialAndOutsizedDataFilesNeitherHangNorEndTheProgram)
{
    const QString data = home.path() + QStringLiteral("/data/Tarvio");
    const QString script = data + QStringLiteral("/parlo.txt");
    const QString lists = data + QStringLiteral("/clipboard-lists.json");
    // Paragraphs of prose, 8 MB in all.
    QByteArray large;
    while (large.size() < 8 * 1024 * 1024)
        large += "The speaker reads this line while the text moves up at an even pace, one paragraph after another.\n";
    const struct Case {
        const char* name;
        std::function<void()> lay;
        std::function<void()> check;
    } cases[] = {
        {"FIFOs at the script and the saved lists",
         [&] {
             ASSERT_TRUE(test::makeSpecialFile(script, test::SpecialFile::fifo));
             ASSERT_TRUE(test::makeSpecialFile(lists, test::SpecialFile::linkToFifo));
         },
         [&] {
             // Each is still where it was or set aside, never written through.
             for (const QString& path : {script, lists}) {
                 const QFileInfo at(path);
                 const QStringList aside = QDir(data).entryList({at.fileName() + QStringLiteral(".unreadable-*")},
                                                                QDir::AllEntries | QDir::System);
                 EXPECT_TRUE(at.isSymLink() || !at.isFile() || aside.size() == 1) << path.toStdString();
             }
         }},
        {"a script of 8 MB",
         [&] { home.write(QStringLiteral("data/Tarvio/parlo.txt"), large); },
         [&] {
             QFile f(script);
             ASSERT_TRUE(f.open(QIODevice::ReadOnly));
             EXPECT_EQ(f.size(), large.size()) << "the script was not kept whole";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(data).removeRecursively();
        writeDefaults();
        c.lay();
        startIsland({QStringLiteral("--island-tab=Parlo")});
        EXPECT_TRUE(waitExpanded(true, 10000)) << "the Parlo tab did not open";
        // Long enough for what once ended the program (the X11 connection
        // dropped about 15 s after a large script was laid out whole).
        QTest::qWait(4000);
        ASSERT_EQ(island.state(), QProcess::Running) << island.readAllStandardError().toStdString();
        ::kill(pid_t(island.processId()), SIGTERM);
        ASSERT_TRUE(island.waitForFinished(5000)) << "SIGTERM did not end the program";
        EXPECT_EQ(island.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(island.exitCode(), 0) << island.readAllStandardError().toStdString();
        c.check();
    }
}

TEST_F(TarvioProcessTest, HotKeyPanelTakesTheKeyboardAndEscapeClosesIt)
{
    xcb_connection_t* c = qtConnection();
    ClickCounter other;
    other.setGeometry(200, 400, 300, 200);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return activeWindow(c) == other.winId(); }, 5000));

    // Only the keys close it here, not the pointer leaving.
    writeDefaults({{QStringLiteral("closeOnMouseExit"), false}});
    startIsland();
    QTest::qWait(500);
    EXPECT_EQ(activeWindow(c), other.winId()) << "the resting island took the keyboard";

    pointerOnIsland();
    openHotKey(c);
    ASSERT_TRUE(waitExpanded(true)) << "the hot key did not open the panel";
    EXPECT_TRUE(QTest::qWaitFor([&] { return activePid(c) == island.processId(); }, 3000))
        << "the open panel did not take the keyboard";

    typeKeys(c, {XK_Escape});
    EXPECT_TRUE(waitExpanded(false)) << "Escape did not close the panel";
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow(c) == other.winId(); }, 3000))
        << "the keyboard did not go back to the window that had it";

    // The opening keys again close what they opened.
    openHotKey(c);
    ASSERT_TRUE(waitExpanded(true));
    QTest::qWait(300);
    openHotKey(c);
    EXPECT_TRUE(waitExpanded(false)) << "the opening shortcut did not close the panel";
}

TEST_F(TarvioProcessTest, ClicksOutsideCloseThePanelAndPassThrough)
{
    xcb_connection_t* c = qtConnection();
    // Only the click closes it here, not the pointer leaving.
    writeDefaults({{QStringLiteral("closeOnMouseExit"), false}});
    ClickCounter other;
    other.setGeometry(200, 400, 300, 200);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    startIsland();
    const struct {
        const char* name;
        QPoint at;
        int otherPresses;
    } cases[] = {{"AnotherWindow", {350, 500}, 1}, {"BareDesktop", {1500, 800}, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        pointerOnIsland();
        openHotKey(c);
        ASSERT_TRUE(waitExpanded(true));
        QTest::qWait(300);
        test::fakeClick(c, k.at.x(), k.at.y());
        EXPECT_TRUE(waitExpanded(false, 8000)) << "the click did not close the panel";
        EXPECT_TRUE(QTest::qWaitFor([&] { return other.presses == k.otherPresses; }, 2000));
    }
}

TEST_F(TarvioProcessTest, PointerLeavingClosesThePanel)
{
    xcb_connection_t* c = qtConnection();
    writeDefaults();
    startIsland();
    pointerOnIsland();
    openHotKey(c);
    ASSERT_TRUE(waitExpanded(true));
    pointerOnIsland();
    QTest::qWait(1500);
    EXPECT_TRUE(expanded()) << "the panel closed while the pointer was on it";
    movePointer(c, 100, 900);
    EXPECT_TRUE(waitExpanded(false, 8000)) << "the panel stayed open after the pointer left";
}

TEST_F(TarvioProcessTest, HiddenTabAskedForWhileOpenLeavesThePanelAsItWas)
{
    xcb_connection_t* c = qtConnection();
    writeDefaults({{QStringLiteral("closeOnMouseExit"), false}});
    startIsland({QStringLiteral("--island-tab=Clipboard")});
    ASSERT_TRUE(waitExpanded(true)) << "the start tab did not open the panel";
    const QRect before = *islandBounds();

    // Stocks is hidden by default.
    const Outcome second = runOnce({QStringLiteral("--island-tab=Stocks")}, env);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    QTest::qWait(1000);
    ASSERT_TRUE(expanded()) << "the refused tab closed the panel";
    EXPECT_EQ(*islandBounds(), before);

    // Still the open panel: its shortcut closes it.
    openHotKey(c);
    EXPECT_TRUE(waitExpanded(false)) << "the panel no longer answers its shortcut";
}

// With the pointer away from the island and another window holding the
// keyboard, each way a user opens the panel keeps it open and takes the
// keyboard until the user closes it; the keyboard then goes back.
TEST_F(TarvioProcessTest, PanelOpenedAwayFromThePointerStaysAndKeepsTheKeyboard)
{
    xcb_connection_t* c = qtConnection();
    ClickCounter other;
    other.setGeometry(200, 400, 300, 200);
    other.show();
    writeDefaults();
    startIsland();
    const struct {
        const char* name;
        std::function<void()> open;
    } ways[] = {
        {"Shortcut", [&] { openHotKey(c); }},
        {"Palette", [&] { typeKeys(c, {XK_Control_L, XK_Alt_L, XK_k}); }},
        {"SecondLaunch", [&] { EXPECT_EQ(runOnce({}, env).exitCode, 0); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        other.requestActivate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return activeWindow(c) == other.winId(); }, 5000));
        movePointer(c, 350, 500);
        QTest::qWait(300);
        way.open();
        ASSERT_TRUE(waitExpanded(true)) << "it did not open the panel";
        EXPECT_TRUE(QTest::qWaitFor([&] { return activePid(c) == island.processId(); }, 3000))
            << "the open panel did not take the keyboard";
        QTest::qWait(3000);
        EXPECT_TRUE(expanded()) << "the panel closed by itself";
        EXPECT_EQ(activePid(c), island.processId()) << "the panel lost the keyboard";
        typeKeys(c, {XK_Escape});
        ASSERT_TRUE(waitExpanded(false)) << "Escape did not close the panel";
        EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow(c) == other.winId(); }, 3000))
            << "the keyboard did not go back";
    }

    // Once the pointer has been on such a panel, leaving it closes it as usual.
    openHotKey(c);
    ASSERT_TRUE(waitExpanded(true));
    pointerOnIsland();
    QTest::qWait(300);
    movePointer(c, 350, 900);
    EXPECT_TRUE(waitExpanded(false, 4000)) << "leaving did not close the panel";
}

// A panel opened with a click closes shortly after the pointer moves away,
// however the pointer got there: moved or warped.
TEST_F(TarvioProcessTest, ClickOpenedPanelClosesWhenThePointerMovesAway)
{
    xcb_connection_t* c = qtConnection();
    writeDefaults();
    startIsland();
    const struct {
        const char* name;
        bool warp;
    } moves[] = {{"Moved", false}, {"Warped", true}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return islandBounds().has_value() && !expanded(); }, 3000));
        // The close animation ends first: mid-way the window is taller than
        // the pill, and a click at its middle misses it.
        QTest::qWait(800);
        const std::optional<QRect> pill = islandBounds();
        ASSERT_TRUE(pill);
        test::fakeClick(c, pill->center().x(), pill->center().y());
        ASSERT_TRUE(waitExpanded(true)) << "the click did not open the panel";
        QTest::qWait(500);
        const QRect panel = *islandBounds();
        const int x = panel.center().x(), y = panel.bottom() + 400;
        if (m.warp) {
            xcb_warp_pointer(c, XCB_NONE, rootWindow(c), 0, 0, 0, 0, std::int16_t(x), std::int16_t(y));
            xcb_flush(c);
        } else {
            movePointer(c, x, y);
        }
        EXPECT_TRUE(waitExpanded(false, 4000)) << "the panel stayed open after the pointer left";
    }
}

// Without a compositor the window is cut to the outline the faces draw; with
// one, transparency does it. Either way, and when the compositor ends after
// the island started, the screen shows the desktop in each corner of the
// resting pill, a banner and the open panel.
TEST_F(TarvioProcessTest, EveryFaceKeepsItsOutlineWithAndWithoutACompositor)
{
    xcb_connection_t* c = qtConnection();
    const bool haveCompositor = !QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty();
    const auto dark = [](const QImage& image, QPoint at) { return image.pixelColor(at).lightness() < 50; };
    // The corners that show black, once the face has settled (a compositor
    // repaints when it gets to it).
    const auto blackCorners = [&] {
        QStringList black;
        const QRect b = *islandBounds();
        const QImage image = QGuiApplication::primaryScreen()->grabWindow(0, b.x(), b.y(), b.width(), b.height()).toImage();
        const QRect r = image.rect();
        if (image.isNull() || !dark(image, r.center()))
            return QStringList{QStringLiteral("the face itself is not on screen")};
        const struct {
            const char* name;
            QPoint at;
        } corners[] = {{"top left", r.topLeft() + QPoint(1, 1)},
                       {"top right", r.topRight() + QPoint(-1, 1)},
                       {"bottom left", r.bottomLeft() + QPoint(1, -1)},
                       {"bottom right", r.bottomRight() + QPoint(-1, -1)}};
        for (const auto& corner : corners) {
            if (dark(image, corner.at))
                black << QString::fromLatin1(corner.name);
        }
        return black;
    };
    const auto cornersShowTheDesktop = [&](const char* face) {
        QStringList black;
        (void)QTest::qWaitFor([&] { return (black = blackCorners()).isEmpty(); }, 3000);
        EXPECT_TRUE(black.isEmpty()) << face << ": " << black.join(QStringLiteral(", ")).toStdString();
    };
    // A grey desktop, so black corners stand out.
    const std::uint32_t grey = 0x808080;
    xcb_change_window_attributes(c, rootWindow(c), XCB_CW_BACK_PIXEL, &grey);
    xcb_clear_area(c, 0, rootWindow(c), 0, 0, 0, 0);
    xcb_flush(c);
    enum class Compositor { none, running, endsAfterStart };
    const struct {
        const char* name;
        Compositor compositor;
    } cases[] = {{"NoCompositor", Compositor::none},
                 {"Compositor", Compositor::running},
                 {"CompositorEndsAfterStart", Compositor::endsAfterStart}};
    writeDefaults();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.compositor != Compositor::none && !haveCompositor) {
            ADD_FAILURE() << "needs xcompmgr (scripts/setup installs it)";
            continue;
        }
        QProcess compositor;
        if (k.compositor != Compositor::none) {
            compositor.start(QStringLiteral("xcompmgr"), {});
            ASSERT_TRUE(compositor.waitForStarted());
            QTest::qWait(500);
        }
        startIsland();
        QTest::qWait(1500);
        if (k.compositor == Compositor::endsAfterStart) {
            compositor.terminate();
            compositor.waitForFinished(3000);
            QTest::qWait(1500);
        }
        const QRect rest = *islandBounds();
        cornersShowTheDesktop("RestingPill");

        typeKeys(c, {XK_Caps_Lock});
        EXPECT_TRUE(QTest::qWaitFor([&] { return islandBounds() && *islandBounds() != rest; }, 3000))
            << "no caps-lock banner";
        QTest::qWait(800);
        cornersShowTheDesktop("Banner");
        typeKeys(c, {XK_Caps_Lock});
        QTest::qWait(300);

        pointerOnIsland();
        openHotKey(c);
        ASSERT_TRUE(waitExpanded(true));
        QTest::qWait(800);
        cornersShowTheDesktop("OpenPanel");

        island.terminate();
        island.waitForFinished(5000);
        if (compositor.state() != QProcess::NotRunning) {
            compositor.terminate();
            compositor.waitForFinished(3000);
        }
        QTest::qWait(500);
    }
}

// The first start greets, then opens the guide or the tour: while the
// window grows and moves through those faces, what shows at the top of the
// screen is one shape at a time, never the old face left beside the new one
// or a face cut by the old shape. Two shapes side by side fill much less of
// their bounding box than one rounded face does.
TEST_F(TarvioProcessTest, FirstStartShowsOneShapeAtATime)
{
    xcb_connection_t* c = qtConnection();
    const bool haveCompositor = !QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty();
    const std::uint32_t grey = 0x808080;
    xcb_change_window_attributes(c, rootWindow(c), XCB_CW_BACK_PIXEL, &grey);
    xcb_clear_area(c, 0, rootWindow(c), 0, 0, 0, 0);
    xcb_flush(c);
    const QRect band(0, 0, QGuiApplication::primaryScreen()->geometry().width(), 140);
    // How much of the box round everything that is not desktop it fills.
    const auto filled = [&] {
        const QImage image = QGuiApplication::primaryScreen()->grabWindow(0, band.x(), band.y(), band.width(), band.height()).toImage();
        QRect box;
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor px = image.pixelColor(x, y);
                if (std::abs(px.red() - 0x80) + std::abs(px.green() - 0x80) + std::abs(px.blue() - 0x80) < 24)
                    continue;
                ++count;
                box |= QRect(x, y, 1, 1);
            }
        }
        return box.isEmpty() ? 1.0 : double(count) / (double(box.width()) * box.height());
    };
    const struct {
        const char* name;
        bool compositor;
    } cases[] = {{"NoCompositor", false}, {"Compositor", true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.compositor && !haveCompositor) {
            ADD_FAILURE() << "needs xcompmgr (scripts/setup installs it)";
            continue;
        }
        QDir(home.path() + QStringLiteral("/config")).removeRecursively();
        QDir().mkpath(home.path() + QStringLiteral("/config"));
        QProcess compositor;
        if (k.compositor) {
            compositor.start(QStringLiteral("xcompmgr"), {});
            ASSERT_TRUE(compositor.waitForStarted());
            QTest::qWait(500);
        }
        startIsland();
        double least = 1;
        // Until the guide has shown a while: its panel's first frame, which
        // a software renderer takes a second to draw, came after 5 s here.
        QElapsedTimer clock, open;
        clock.start();
        while (clock.elapsed() < 20000 && !(open.isValid() && open.elapsed() > 1500)) {
            least = std::min(least, filled());
            if (!open.isValid() && expanded())
                open.start();
            QTest::qWait(60);
        }
        EXPECT_TRUE(open.isValid()) << "the first start opened no guide";
        EXPECT_GT(least, 0.85) << "two shapes, or one cut by an old shape, at the top of the screen";

        island.terminate();
        island.waitForFinished(5000);
        if (compositor.state() != QProcess::NotRunning) {
            compositor.terminate();
            compositor.waitForFinished(3000);
        }
        QTest::qWait(500);
    }
}

} // namespace
