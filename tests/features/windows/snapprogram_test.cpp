// The drag to the notch in the running program, as a user meets it: a
// decorated window's title bar carried to the top centre under openbox,
// with the pointer warped (no motion events), the palette shown by the
// program and the drop arranging the window.
#include "tests/support/tempfolder.h"
#include "tests/support/testprogram.h"
#include "tests/support/x11input.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <optional>

using namespace tarvio;

namespace {

// The program's palette window, when mapped.
std::optional<QRect> paletteOnScreen(xcb_connection_t* c)
{
    std::optional<QRect> found;
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, test::rootWindow(c)), nullptr);
    if (!tree)
        return found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        auto* name = xcb_get_property_reply(
            c, xcb_get_property(c, 0, children[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64), nullptr);
        const QByteArray title = name ? QByteArray(static_cast<const char*>(xcb_get_property_value(name)),
                                                   xcb_get_property_value_length(name))
                                      : QByteArray();
        std::free(name);
        if (title != "Tarvio layout palette")
            continue;
        auto* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
        auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr);
        if (a && g && a->map_state == XCB_MAP_STATE_VIEWABLE)
            found = QRect(g->x, g->y, g->width, g->height);
        std::free(a);
        std::free(g);
    }
    std::free(tree);
    return found;
}

xcb_atom_t internedAtom(xcb_connection_t* c, const char* name)
{
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// Whether the window manager holds a window of the process.
bool managesWindowOf(xcb_connection_t* c, qint64 pid)
{
    auto* list = xcb_get_property_reply(c, xcb_get_property(c, 0, test::rootWindow(c), internedAtom(c, "_NET_CLIENT_LIST"),
                                                            XCB_ATOM_WINDOW, 0, 1024), nullptr);
    bool found = false;
    if (list) {
        const auto* w = static_cast<const xcb_window_t*>(xcb_get_property_value(list));
        for (int i = 0; i < xcb_get_property_value_length(list) / 4 && !found; ++i) {
            auto* p = xcb_get_property_reply(
                c, xcb_get_property(c, 0, w[i], internedAtom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1), nullptr);
            found = p && xcb_get_property_value_length(p) == 4 &&
                    *static_cast<const std::uint32_t*>(xcb_get_property_value(p)) == std::uint32_t(pid);
            std::free(p);
        }
    }
    std::free(list);
    return found;
}

// A client's frame-less geometry on the root.
std::optional<QRect> clientRect(xcb_connection_t* c, xcb_window_t w)
{
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    auto* t = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, test::rootWindow(c), 0, 0), nullptr);
    std::optional<QRect> r;
    if (g && t)
        r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(g);
    std::free(t);
    return r;
}

class SnapProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!test::onX11())
            GTEST_SKIP() << "needs an X server with a window manager (run under scripts/with-test-session)";
        // The grant stands for a reachable accessibility bus; ask it first so
        // the program finds it running.
        const QDBusMessage reply = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"), QDBus::Block,
            5000);
        if (reply.type() != QDBusMessage::ReplyMessage)
            GTEST_SKIP() << "no accessibility bus in this session";
        env = QProcessEnvironment::systemEnvironment();
        for (const char* sub : {"config/Tarvio", "data", "cache", "runtime"})
            QDir().mkpath(home.path() + QLatin1Char('/') + QLatin1String(sub));
        QFile::setPermissions(home.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            env.insert(v, home.path() + QLatin1Char('/') +
                              QString::fromLatin1(v).mid(4).section('_', 0, 0).toLower());
        // A returning user with the drag road on and no greeting.
        const QJsonObject record{{"greeting", false}, {"extra", QJsonObject{{"windowSnap", true}}}};
        const QJsonObject defaults{
            {"tarvio.featureTourCompleted", QJsonObject{{"bool", true}}},
            {"tarvio.permissionGuideVersion", QJsonObject{{"integer", 3}}},
            {"tarvio.settings",
             QJsonObject{{"data", QString::fromLatin1(QJsonDocument(record).toJson(QJsonDocument::Compact).toBase64())}}},
        };
        QFile f(home.path() + "/config/Tarvio/com.orbiquellanta.tarvio.json");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(defaults).toJson());
    }
    void TearDown() override
    {
        for (QProcess* p : {&program, &fixture}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    p->kill();
                p->waitForFinished(2000);
            }
        }
    }

    test::TempFolder home;
    QProcessEnvironment env;
    QProcess program;
    QProcess fixture;
};

TEST_F(SnapProgramTest, AWarpedTitleBarDragShowsThePaletteAndTheDropFillsTheLeftHalf)
{
    xcb_connection_t* c = test::qtConnection();
    const xcb_window_t root = test::rootWindow(c);
    fixture.start(tarvio::test::testProgram(TARVIO_FIXTURE_WINDOW), {});
    ASSERT_TRUE(fixture.waitForReadyRead(5000));
    const xcb_window_t window = fixture.readLine().trimmed().toUInt();
    program.setProcessEnvironment(env);
    program.start(qEnvironmentVariable("TARVIO_BINARY_DIR") + "/app/tarvio", {});
    ASSERT_TRUE(program.waitForStarted());
    // Settled: the island is up, then a moment for the grant's answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return managesWindowOf(c, program.processId()); }, 20000))
        << "the island never appeared: " << program.readAllStandardError().toStdString();
    QTest::qWait(1500);
    ASSERT_EQ(program.state(), QProcess::Running)
        << "ended with " << program.exitCode() << (program.exitStatus() == QProcess::CrashExit ? " (crashed): " : ": ")
        << program.readAllStandardError().toStdString();

    std::optional<QRect> client;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (client = clientRect(c, window)).has_value(); }, 3000));
    const auto warpTo = [&](QPoint p) {
        xcb_warp_pointer(c, XCB_NONE, root, 0, 0, 0, 0, std::int16_t(p.x()), std::int16_t(p.y()));
        xcb_flush(c);
        QTest::qWait(40);
    };
    const auto button = [&](bool down) {
        xcb_test_fake_input(c, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        QTest::qWait(150);
    };
    // The title bar sits just above the client.
    const QPoint grip(client->x() + 80, client->y() - 8);
    warpTo(grip);
    button(true);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint notch(screen.center().x(), 12);
    for (int i = 1; i <= 12; ++i)
        warpTo(grip + (notch - grip) * (i / 12.0));
    std::optional<QRect> palette;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (palette = paletteOnScreen(c)).has_value(); }, 3000))
        << "no palette at the notch";
    if (!palette) {
        button(false);
        return;
    }
    // The default row of five tiles, 48 wide on a 56 pitch, centred, under
    // the plain notch's 38-point inset: the first is "Left half".
    const QPoint firstTile(palette->x() + (palette->width() - (5 * 56 - 8)) / 2 + 24, palette->y() + 38 + 24);
    warpTo(firstTile + QPoint(2, 0));
    QTest::qWait(300);
    warpTo(firstTile);
    QTest::qWait(300);
    button(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !paletteOnScreen(c); }, 3000)) << "the palette stays after the drop";
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    std::optional<QRect> now;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            now = clientRect(c, window);
            return now && now->x() <= area.x() + 8 && std::abs(now->right() - (area.x() + area.width() / 2)) <= 8;
        },
        4000))
        << "the fixture is not in the left half: " << (now ? now->x() : -1) << " " << (now ? now->width() : -1);
}

} // namespace
