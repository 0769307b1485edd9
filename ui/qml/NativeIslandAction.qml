pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Templates as T

// An ordinary button on the island's dark surfaces: a bordered capsule,
// tinted and white-on-tint when prominent, always drawn active.
T.AbstractButton {
    id: root
    property bool prominent: false
    property color tint: "#0a84ff"

    hoverEnabled: true
    leftPadding: 12
    rightPadding: 12
    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: 26
    contentItem: Text {
        id: label
        text: root.text
        font: Kit.font(12, Font.DemiBold)
        color: UiStyle.nativeActionForeground(root.prominent, root.tint, root.enabled)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: height / 2
        color: !root.enabled ? UiStyle.white(0.08)
             : root.prominent ? Qt.lighter(root.tint, root.pressed ? 0.85 : 1)
             : UiStyle.white(root.pressed ? 0.22 : 0.14)
        opacity: !root.enabled && root.prominent ? 0.5 : 1
    }
    PointingCursor {}
}
