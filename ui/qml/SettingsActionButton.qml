pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Templates as T

// A quiet text button of a settings row: a dark plate that lightens and
// shrinks slightly while pressed.
T.AbstractButton {
    id: root
    // The control's own horizontalPadding sets the space beside the label.
    property real minimumHeight: 24
    property color textColor: "white"

    horizontalPadding: 11
    verticalPadding: 0
    implicitWidth: (contentItem ? contentItem.implicitWidth : 0) + leftPadding + rightPadding
    implicitHeight: Math.max(minimumHeight, contentItem ? contentItem.implicitHeight : 0)
    scale: pressed ? 0.97 : 1
    // Dimmed as the switches are, so a button that does nothing says so.
    opacity: UiStyle.switchOpacity(enabled)
    contentItem: Text {
        text: root.text
        font: Kit.font(11, Font.DemiBold)
        color: root.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: 6
        color: UiStyle.settingsActionFill(root.pressed)
        border.width: 0.7
        border.color: UiStyle.white(0.12)
    }
}
