pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Timer

// The card after a Pomodoro phase: what ended and what comes next.
Rectangle {
    id: root
    readonly property bool afterFocus: TimerModel.completion === "focus"
    readonly property color phaseColor: afterFocus ? "#ffd60a" : "#64d2ff"
    implicitHeight: content.implicitHeight + 30
    radius: 18
    color: UiStyle.grey(0.075)
    border.width: 0.7
    border.color: UiStyle.white(0.1)

    Column {
        id: content
        x: 15
        y: 15
        width: parent.width - 30
        spacing: 12
        Row {
            spacing: 13
            Rectangle {
                width: 47
                height: 47
                radius: 23.5
                color: UiStyle.alpha(root.phaseColor, 0.14)
                Symbol {
                    anchors.centerIn: parent
                    name: root.afterFocus ? "checkmark" : "cup.and.saucer.fill"
                    size: 20
                    color: root.phaseColor
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Text {
                    objectName: "title"
                    text: Kit.tr(root.afterFocus ? "Focus complete" : "Break complete")
                    font: Kit.font(17, Font.Bold)
                    color: "white"
                    textFormat: Text.PlainText
                }
                Text {
                    text: Kit.tr(root.afterFocus ? "Time for a break." : "Time to focus.")
                    font: Kit.font(11, Font.Medium)
                    color: UiStyle.white(0.52)
                    textFormat: Text.PlainText
                }
            }
        }
        Row {
            spacing: 9
            Repeater {
                model: TimerModel.completedActions
                delegate: IslandPillButton {
                    required property var modelData
                    required property int index
                    objectName: "action_" + index
                    text: modelData.title
                    filled: modelData.filled
                    color: modelData.color === "cyan" ? "#64d2ff" : modelData.color === "yellow" ? "#ffd60a" : "white"
                    onClicked: TimerModel.completedAction(index)
                }
            }
        }
    }
}
