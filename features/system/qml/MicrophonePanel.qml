pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.System

// The microphone popover's content: every input device with its mute
// state. It only shows; it stays open when the pointer leaves. The header
// sets `info` ({title, rows, note}) and draws the popover's card around it.
Item {
    id: root
    objectName: "microphonePanel"
    property var info: ({ title: "", rows: [], note: "" })

    implicitWidth: 300
    implicitHeight: column.implicitHeight

    Column {
        id: column
        x: 14
        width: root.width - 28
        topPadding: 14
        bottomPadding: 14
        spacing: 10
        Row {
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "mic.fill"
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
        Repeater {
            model: root.info.rows
            delegate: Item {
                id: device
                required property var modelData
                objectName: "microphone-" + modelData.id
                width: column.width
                height: Math.max(name.implicitHeight, status.implicitHeight, 16)
                Symbol {
                    id: mark
                    anchors.verticalCenter: parent.verticalCenter
                    name: device.modelData.symbol
                    size: 11
                    color: device.modelData.warning ? "#ff9f0a" : UiStyle.white(0.55)
                }
                Text {
                    id: name
                    anchors.left: mark.right
                    anchors.leftMargin: 8
                    anchors.right: status.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: device.modelData.name
                    color: "white"
                    font: Kit.font(11)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Text {
                    id: status
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: device.modelData.status
                    color: UiStyle.white(0.55)
                    font: Kit.font(10)
                    textFormat: Text.PlainText
                }
            }
        }
        Text {
            width: column.width
            text: root.info.note
            color: "#ff9f0a"
            font: Kit.font(10)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}
