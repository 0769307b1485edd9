pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Templates as T

// A capsule text action, plain or filled with its colour.
T.AbstractButton {
    id: root
    property color color: "#0a84ff"
    property bool filled: false
    property bool destructive: false

    hoverEnabled: true
    leftPadding: 13
    rightPadding: 13
    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: 27
    opacity: enabled ? 1 : 0.4
    scale: pressed ? 0.97 : 1
    containmentMask: QtObject {
        function contains(point: point): bool {
            const r = root.height / 2
            const x = Math.min(Math.max(point.x, r), root.width - r)
            return point.y >= 0 && point.y <= root.height && Math.hypot(point.x - x, point.y - r) <= r
        }
    }

    contentItem: Text {
        id: label
        text: root.text
        font: Kit.font(11, Font.DemiBold)
        color: UiStyle.pillText(root.filled, root.destructive, root.hovered)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: TarvioGlass {
        radius: 14
        tint: UiStyle.pillTint(root.color, root.filled, root.destructive, root.hovered)
    }
}
