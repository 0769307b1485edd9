import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Tools

// The stopwatch, redrawn every tenth of a second; only this card runs a
// timer. The island's host binds `info`, the card's title, symbol and colour.
IslandCard {
    id: root
    objectName: "stopwatchCard"
    property var info: ({})
    property var watch: ToolsModel.stopwatchCard()
    padding: 12

    Connections {
        target: ToolsModel
        function onChanged() { root.watch = ToolsModel.stopwatchCard() }
    }
    Timer {
        interval: 100
        repeat: true
        running: root.visible && root.watch.running
        onTriggered: root.watch = ToolsModel.stopwatchCard()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        HomeCardLabel {
            symbol: root.info.symbol ?? ""
            text: root.info.title ?? ""
            color: root.info.color ?? "white"
        }
        Text {
            objectName: "stopwatchTime"
            text: root.watch.time
            color: "white"
            font: Kit.font(28, Font.Medium)
            textFormat: Text.PlainText
        }
        RowLayout {
            spacing: 8
            IslandActionButton {
                objectName: "stopwatchToggle"
                text: root.watch.toggleTitle
                color: "#0a84ff"
                onClicked: ToolsModel.stopwatchCardClicked()
            }
            IslandActionButton {
                objectName: "stopwatchReset"
                implicitWidth: 32
                color: "#0a84ff"
                Accessible.name: root.watch.reset
                onClicked: ToolsModel.stopwatchCardReset()
                Symbol {
                    anchors.centerIn: parent
                    name: "arrow.counterclockwise"
                    size: 11
                    color: Qt.rgba(1, 1, 1, 0.85)
                }
            }
        }
    }
}
