import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Island

// The stopwatch, redrawn every tenth of a second; only this card runs a
// timer.
IslandCard {
    id: root
    objectName: "stopwatchCard"
    readonly property var info: HomeCards.card("stopwatch")
    property var watch: HomeCards.stopwatch()
    padding: 12

    Connections {
        target: HomeCards
        function onChanged() { root.watch = HomeCards.stopwatch() }
    }
    Timer {
        interval: 100
        repeat: true
        running: root.visible && root.watch.running
        onTriggered: root.watch = HomeCards.stopwatch()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        HomeCardLabel {
            symbol: root.info.symbol
            text: root.info.title
            color: root.info.color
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
                onClicked: IslandRootModel.actions.stopwatchCardClicked()
            }
            IslandActionButton {
                objectName: "stopwatchReset"
                implicitWidth: 32
                color: "#0a84ff"
                Accessible.name: root.watch.reset
                onClicked: IslandRootModel.actions.stopwatchCardReset()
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
