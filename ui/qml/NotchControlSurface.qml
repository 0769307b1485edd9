pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui

// A control's surface: glass, or (inside the expanded panel with Liquid Touch
// off) a solid near-black plate with an inset hairline.
Item {
    id: root
    property real radius: 12
    property color tint: "transparent"
    // The expanded panel binds this to the settings' Liquid Touch.
    property bool glass: true

    TarvioGlass {
        anchors.fill: parent
        visible: root.glass
        radius: root.radius
        tint: root.tint
    }
    Item {
        anchors.fill: parent
        visible: !root.glass
        Rectangle { anchors.fill: parent; radius: Math.min(root.radius, height / 2); color: UiStyle.solidBase() }
        Rectangle { anchors.fill: parent; radius: Math.min(root.radius, height / 2); color: root.tint }
        Rectangle {
            anchors.fill: parent
            radius: Math.min(root.radius, height / 2)
            color: "transparent"
            border.width: 0.7
            border.color: UiStyle.white(0.1)
        }
    }
}
