#pragma once

// Helpers of the tests that run against the real X server of the test
// session: Qt's own connection, synthesised clicks and a window counting them.
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>
#include <cstdint>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace tarvio::test {

inline bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

inline xcb_connection_t* qtConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline xcb_window_t rootWindow(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// Counts the presses it receives and draws nothing.
class ClickCounter : public QWindow {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void exposeEvent(QExposeEvent*) override {}
};

// A left click at (x, y) on the root window, through XTEST.
inline void fakeClick(xcb_connection_t* c, int x, int y)
{
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, rootWindow(c), static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(y), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

} // namespace tarvio::test
