pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tarvio.Ui
import Tarvio.Island

// The permission guide's capsule buttons: solid blue for the step's own
// action, faint white for the others. The whole capsule takes the click.
T.AbstractButton {
    id: root
    property bool primary: false

    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: 31
    leftPadding: 16
    rightPadding: 16
    topPadding: 0
    bottomPadding: 0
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
        color: "white"
        font: Kit.font(11, Font.DemiBold)
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: height / 2
        color: PermissionGuide.buttonFill(root.primary, root.pressed)
    }
}
