#include "app/gui/keyrouter.h"
#include "tests/support/wait.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

// Escape belongs to an open menu or popover of the island's window, not to a
// tooltip: the router asks whether one is open.
TEST(IslandPopups, MenusAndPopoversCountTooltipsDoNot)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls
        Window {
            width: 300; height: 200; visible: true
            property alias menu: menu
            property alias popover: popover
            property alias tip: tip
            Menu { id: menu; MenuItem { text: "Copy" } }
            Popup { id: popover; width: 80; height: 40 }
            ToolTip { id: tip; text: "Hint" }
        })", QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_FALSE(islandPopupOpen(window));
    EXPECT_FALSE(islandPopupOpen(nullptr));

    const auto shown = [&](const char* name, bool on) {
        QObject* popup = object->property(name).value<QObject*>();
        QMetaObject::invokeMethod(popup, on ? "open" : "close");
        // Popups fade out before their item hides.
        TARVIO_ASSERT_SOON(popup->property("visible").toBool() == on, 2000);
    };
    shown("tip", true);
    EXPECT_FALSE(islandPopupOpen(window));
    shown("tip", false);
    shown("menu", true);
    EXPECT_TRUE(islandPopupOpen(window));
    shown("menu", false);
    TARVIO_ASSERT_SOON(!islandPopupOpen(window), 2000);
    shown("popover", true);
    EXPECT_TRUE(islandPopupOpen(window));
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
