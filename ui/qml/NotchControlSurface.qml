import QtQuick
import Tarvio.Ui

// A control's surface: glass, or (inside the expanded panel with Liquid Touch
// off) a solid near-black plate with an inset hairline.
// Not ComponentBehavior: Bound: the Loader builds its inline component in a
// context of its own, which Qt refuses for a bound component.
Item {
    id: root
    property real radius: 12
    property color tint: "transparent"
    // The expanded panel binds this to the settings' Liquid Touch.
    property bool glass: true

    // Only the look in use exists: a hidden glass keeps its layer, and the
    // software renderer walks hidden items on every move.
    Loader {
        anchors.fill: parent
        sourceComponent: root.glass ? glassSurface : plateSurface
    }
    Component {
        id: glassSurface
        TarvioGlass {
            radius: root.radius
            tint: root.tint
        }
    }
    Component {
        id: plateSurface
        Item {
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
}
