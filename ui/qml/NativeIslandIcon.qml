pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Templates as T

// A round 35-point glass icon button; only the circle takes clicks.
T.AbstractButton {
    id: root
    property string symbol

    implicitWidth: 35
    implicitHeight: 35
    padding: 0
    opacity: pressed ? 0.75 : 1
    containmentMask: QtObject {
        function contains(point: point): bool {
            return Math.hypot(point.x - root.width / 2, point.y - root.height / 2) <= Math.min(root.width, root.height) / 2
        }
    }
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: root.symbol
            size: 13
            color: UiStyle.white(0.9)
        }
    }
    background: TarvioGlass { radius: 18 }
    PointingCursor {}
}
