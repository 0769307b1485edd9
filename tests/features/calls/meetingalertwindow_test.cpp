// The full-screen alert on a real X server with a window manager: it covers
// its screen and takes the focus; Return joins and Escape dismisses, and the
// window that was active before is active again.
#include "features/calls/qml/meetingalertwindow.h"

#include "model/tarviosettings.h"
#include "platform/fake/fakescreens.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/x11activation.h"
#include "tests/support/wait.h"
#include "ui/uikit.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_CallsPlugin)

using namespace tarvio;

namespace {

class AlertWindow : public testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        c = xcb_connect(nullptr, nullptr);
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        ScreenInfo s = FakeScreens::screen(5, 0, 0);
        s.name = QGuiApplication::primaryScreen()->name();
        screens.list = {s};
        panel = std::make_unique<QuickMeetingAlertPanel>(clock, QuickMeetingAlertPanel::Host{
            .screens = &screens,
            .settings = [this]() -> const TarvioSettings& { return settings; },
            .activeWindow = [this] { return quint32(x11activation::activeWindow(c, root)); },
            .activate = [this](quint32 w) { x11activation::activate(c, root, w); },
            .decorate = [this](QWindow& w) { x11activation::makeSticky(c, root, xcb_window_t(w.winId())); },
        });
        panel->setPrepareEngine([this](QQmlEngine& engine) {
            installUiKit(engine, kit);
            engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        });
        earlier.resize(300, 200);
        earlier.show();
        earlier.requestActivate();
        TARVIO_ASSERT_SOON(x11activation::activeWindow(c, root) == earlier.winId(), 5000);
    }
    void TearDown() override
    {
        panel.reset();
        if (c)
            xcb_disconnect(c);
    }
    MeetingAlertEvent event() const
    {
        MeetingAlertEvent e;
        e.id = QStringLiteral("m");
        e.title = QStringLiteral("Weekly <b>sync</b>");
        e.start = clock.now().addSecs(125);
        e.end = e.start.addSecs(1800);
        e.joinURL = QUrl(QStringLiteral("https://meet.example.com/x"));
        return e;
    }
    QQuickItem* find(const char* name) const
    {
        return panel->window()->rootObject()->findChild<QQuickItem*>(QLatin1String(name));
    }

    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    QtClock clock;
    UiKit kit{clock};
    TarvioSettings settings;
    FakeScreens screens;
    std::unique_ptr<QuickMeetingAlertPanel> panel;
    QRasterWindow earlier;
    QStringList actions;
};

TEST_F(AlertWindow, CoversTheScreenTakesFocusAndReturnJoins)
{
    panel->show(event(), false, [this] { actions << "join"; }, [this] { actions << "dismiss"; },
                [this] { actions << "snooze"; });
    ASSERT_TRUE(panel->isOpen());
    QQuickView* w = panel->window();
    ASSERT_TRUE(w->rootObject()) << "the view did not load";
    TARVIO_ASSERT_SOON(x11activation::activeWindow(c, root) == w->winId(), 5000);
    EXPECT_EQ(w->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(panel->countdownKey(), QStringLiteral("Starts in"));
    EXPECT_EQ(find("meetingAlertTitle")->property("text").toString(), QStringLiteral("Weekly <b>sync</b>"));
    EXPECT_EQ(panel->callLine().value(QStringLiteral("text")).toString(), QStringLiteral("meet.example.com"));

    // A modifier keeps Return from joining.
    QTest::keyClick(w, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(actions.isEmpty());
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(actions, QStringList{"join"});
    EXPECT_FALSE(panel->isOpen());
    TARVIO_ASSERT_SOON(x11activation::activeWindow(c, root) == earlier.winId(), 5000);
}

TEST_F(AlertWindow, EscapeDismissesAndASecondShowLeavesOnePanel)
{
    panel->show(event(), true, [this] { actions << "join"; }, [this] { actions << "dismiss"; }, {});
    panel->show(event(), true, [this] { actions << "join2"; }, [this] { actions << "dismiss2"; }, {});
    QQuickView* w = panel->window();
    ASSERT_TRUE(w && w->rootObject());
    int views = 0;
    for (QWindow* top : QGuiApplication::topLevelWindows())
        views += qobject_cast<QQuickView*>(top) && top->isVisible();
    EXPECT_EQ(views, 1);
    EXPECT_EQ(panel->callLine().value(QStringLiteral("text")).toString(), QStringLiteral("Zoom"));
    TARVIO_ASSERT_SOON(x11activation::activeWindow(c, root) == w->winId(), 5000);
    TARVIO_ASSERT_SOON(w->rootObject()->hasActiveFocus(), 5000);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(actions, QStringList{"dismiss2"});
    // Lock: closed without giving the focus back.
    panel->show(event(), false, {}, {}, {});
    panel->dismiss(false);
    EXPECT_FALSE(panel->isOpen());
}

} // namespace
