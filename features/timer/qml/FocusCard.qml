import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Timer

// The countdown as the timer's tick publishes it. The island's host binds
// the tint and opens the timer tab on a click.
HomeContentCard {
    id: root
    objectName: "focusCard"
    readonly property var timer: TimerModel.homeCard
    property color tint: "white"
    rowSpacing: 10

    HomeCardLabel {
        symbol: root.timer.symbol
        text: root.timer.title
        color: root.tint
    }
    Item { Layout.fillHeight: true }
    Text {
        text: root.timer.time
        color: root.tint
        font: Kit.font(29, Font.Medium)
        textFormat: Text.PlainText
    }
    Text {
        Layout.fillWidth: true
        text: root.timer.status
        color: Qt.rgba(1, 1, 1, 0.45)
        font: Kit.font(10)
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
}
