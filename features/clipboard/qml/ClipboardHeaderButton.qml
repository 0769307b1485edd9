pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tarvio.Ui

// The clipboard tab's text buttons: a grey capsule with a fine rim.
T.AbstractButton {
    id: root
    property string tooltip

    leftPadding: 11
    rightPadding: 11
    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: 22
    hoverEnabled: true

    contentItem: Text {
        id: label
        text: root.text
        font: Kit.font(11, Font.DemiBold)
        color: UiStyle.white(root.enabled ? 0.65 : 0.3)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: height / 2
        color: UiStyle.grey(root.pressed ? 0.12 : 0.075)
        border.width: 0.7
        border.color: UiStyle.white(0.1)
    }
    PointingCursor {}
    T.ToolTip.visible: hovered && tooltip.length > 0
    T.ToolTip.text: tooltip
    T.ToolTip.delay: 600
}
