pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Timer

// Seven days of focus sessions, oldest on the left, today last.
Rectangle {
    id: root
    implicitWidth: 300
    implicitHeight: 33 + 10
    radius: 10
    color: UiStyle.grey(0.07)

    Row {
        x: 10
        y: 5
        width: parent.width - 20
        height: 33
        spacing: 6
        Repeater {
            model: TimerModel.week
            delegate: Item {
                id: day
                required property var modelData
                width: (root.width - 20 - 36) / 7
                height: 33
                Accessible.name: modelData.accessibility
                Column {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    spacing: 3
                    Rectangle {
                        objectName: "bar"
                        width: parent.width
                        height: day.modelData.height
                        radius: 3
                        color: day.modelData.count > 0 ? "#ffd60a" : UiStyle.white(0.12)
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: day.modelData.weekday
                        font: Kit.font(8, Font.DemiBold)
                        color: UiStyle.white(0.4)
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}
