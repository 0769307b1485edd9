pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui

// A round control of the running faces: play and pause are the large
// primary ones on the accent colour, the rest small on dark grey.
IslandPressButton {
    id: root
    property string symbol
    property string title
    property color accent: "orange"
    readonly property bool primary: symbol === "play.fill" || symbol === "pause.fill"

    Accessible.name: Kit.tr(title)
    width: primary ? 48 : 40
    height: width
    containmentMask: QtObject {
        function contains(point: point): bool {
            return Math.hypot(point.x - root.width / 2, point.y - root.height / 2) <= root.width / 2
        }
    }
    contentItem: Item {
        implicitWidth: root.width
        implicitHeight: root.height
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: root.primary ? root.accent : UiStyle.grey(0.1)
            border.width: root.primary ? 0 : 0.7
            border.color: UiStyle.white(0.12)
        }
        Symbol {
            anchors.centerIn: parent
            name: root.symbol
            size: root.primary ? 19 : 15
            color: root.primary ? "black" : UiStyle.white(0.82)
        }
    }
}
