pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Templates as T

// A text action on a small glass plate, with hover, press, disabled and
// destructive looks.
T.AbstractButton {
    id: root
    property bool prominent: false
    property color color: "#0a84ff"
    property bool destructive: false

    hoverEnabled: true
    leftPadding: 11
    rightPadding: 11
    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(28, label.implicitHeight + topPadding + bottomPadding)

    contentItem: Text {
        id: label
        text: root.text
        font: Kit.font(11, Font.DemiBold)
        color: UiStyle.actionText(root.enabled, root.destructive, root.hovered)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Item {
        TarvioGlass {
            id: glass
            anchors.fill: parent
            radius: 12
            tint: UiStyle.actionTint(root.prominent, root.color, root.destructive, root.pressed, root.hovered)
            Behavior on tint { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
        }
        Rectangle {
            anchors.fill: parent
            radius: 7
            color: "transparent"
            border.width: 0.7
            border.color: UiStyle.actionOutline(root.prominent)
        }
    }
    scale: pressed ? 0.96 : 1
    Behavior on scale { SpringAnimation { spring: 9.9; damping: 0.55; epsilon: 0.002 } }
}
