pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.System

// The keep-awake popover's content: the preset durations and "Until
// stopped", and the end time while a timed keep-awake runs. It stays open
// when the pointer leaves; its buttons close it. The header sets `info`
// ({title, untilLine, presets, untilStopped, scrollHeight}), draws the
// popover's card around it and runs the choices.
Item {
    id: root
    objectName: "keepAwakePanel"
    property var info: ({ title: "", untilLine: "", presets: [], untilStopped: "", scrollHeight: 0 })
    signal presetChosen(int minutes)
    signal untilStoppedChosen()

    implicitWidth: 230
    implicitHeight: scroller.height

    IslandScrollView {
        id: scroller
        width: parent.width
        height: root.info.scrollHeight
        Column {
            x: 12
            width: scroller.width - 24
            topPadding: 5
            bottomPadding: 5
            spacing: 9
            Row {
                spacing: 6
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "cup.and.saucer.fill"
                    size: 12
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.info.title
                    color: "white"
                    font: Kit.font(12, Font.DemiBold)
                    textFormat: Text.PlainText
                }
            }
            Text {
                objectName: "untilLine"
                visible: root.info.untilLine.length > 0
                text: root.info.untilLine
                color: UiStyle.white(0.55)
                font: Kit.font(11)
                textFormat: Text.PlainText
            }
            Repeater {
                model: root.info.presets
                delegate: MenuRow {
                    required property var modelData
                    width: parent.width
                    objectName: "preset-" + modelData.minutes
                    text: modelData.title
                    onClicked: root.presetChosen(modelData.minutes)
                }
            }
            IslandActionButton {
                objectName: "untilStopped"
                text: root.info.untilStopped
                prominent: false
                color: "#0a84ff"
                destructive: false
                onClicked: root.untilStoppedChosen()
            }
        }
    }

    // A preset row: blue under the pointer or while pressed.
    component MenuRow: Item {
        id: row
        property string text
        signal clicked()
        implicitHeight: 24
        Rectangle {
            anchors.fill: parent
            radius: 5
            color: area.containsMouse || area.pressed ? Qt.rgba(0.039, 0.518, 1.0, 0.8) : "transparent"
        }
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 7
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            color: "white"
            font: Kit.font(11)
            textFormat: Text.PlainText
        }
        Symbol {
            anchors.right: parent.right
            anchors.rightMargin: 7
            anchors.verticalCenter: parent.verticalCenter
            name: "play.fill"
            size: 9
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: row.clicked()
        }
        Accessible.role: Accessible.Button
        Accessible.name: row.text
    }
}
