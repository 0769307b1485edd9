import QtQuick
import Tarvio.Ui

// The header's stopwatch pill as it shows the time: lit in its tint while
// running, dark while paused. The island's header frame handles the press,
// the hold and the menu around it.
Item {
    id: root
    property bool running: false
    property bool hovered: false
    property color tint
    property string time
    property string symbol

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.running ? UiStyle.alpha(root.tint, root.hovered ? 0.85 : 1)
                            : root.hovered ? Qt.rgba(0.16, 0.16, 0.16, 1) : Qt.rgba(0.075, 0.075, 0.075, 1)
        border.width: 0.7
        border.color: UiStyle.white(root.running ? 0.18 : 0.12)
    }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 11
        anchors.rightMargin: 11
        spacing: 7
        layoutDirection: Qt.LeftToRight
        Text {
            id: time
            width: parent.width - parent.spacing - icon.width
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: root.time
            color: root.running ? "black" : UiStyle.white(0.84)
            font: Kit.font(11, Font.Bold)
            textFormat: Text.PlainText
        }
        Symbol {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: 12
            color: time.color
        }
    }
}
