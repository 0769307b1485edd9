pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Templates as T

// The compact capsule actions of the update and installer banners.
T.AbstractButton {
    id: root
    property bool prominent: false

    hoverEnabled: true
    leftPadding: 10.5
    rightPadding: 10.5
    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: 24
    opacity: UiStyle.installerOpacity(pressed, enabled)
    contentItem: Text {
        id: label
        text: root.text
        font: Kit.font(11, Font.Bold)
        color: UiStyle.installerText(root.enabled)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: height / 2
        color: UiStyle.installerFill(root.prominent, root.hovered)
    }
    PointingCursor {}
}
