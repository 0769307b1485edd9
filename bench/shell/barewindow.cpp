// The yardstick for the island's memory: a bare Qt Quick window with one
// rectangle, started the same way (frameless, on top, no focus).
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQuickWindow window;
    window.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    window.setColor(Qt::transparent);
    window.setGeometry(875, 0, 170, 30);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { width: 170; height: 30; color: \"black\"; radius: 12 }", QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item)
        return 1;
    item->setParentItem(window.contentItem());
    window.show();
    return app.exec();
}
