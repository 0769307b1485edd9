import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Info

// The machine's load at a glance: the processor in large digits, memory and
// temperature beneath. While shown it keeps the plain sampling going; a
// click asks the island for the statistics popover.
HomeContentCard {
    id: root
    objectName: "systemCard"
    // The card's label {title, symbol, color}, set by the grid.
    property var info: ({ title: "", symbol: "cpu", color: "orange" })
    readonly property var card: Statistics.card
    signal popoverRequested(string name)
    rowSpacing: 9
    onClicked: popoverRequested("statistics")
    Component.onCompleted: Statistics.cardShown(true)
    Component.onDestruction: Statistics.cardShown(false)

    HomeCardLabel {
        symbol: "cpu"
        text: Statistics.translate("System")
        color: "orange"
    }
    Item { Layout.fillHeight: true }
    RowLayout {
        Layout.fillWidth: true
        Text {
            objectName: "systemLoad"
            Layout.alignment: Qt.AlignBaseline
            text: root.card.load
            color: "white"
            font: Kit.font(27, Font.DemiBold, 1)
            textFormat: Text.PlainText
        }
        Item { Layout.fillWidth: true }
        Text {
            Layout.alignment: Qt.AlignBaseline
            text: Statistics.translate("CPU")
            color: Qt.rgba(1, 1, 1, 0.48)
            font: Kit.font(10, Font.Bold)
            textFormat: Text.PlainText
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Symbol { name: "memorychip"; size: 10; color: Qt.rgba(1, 1, 1, 0.5) }
        Text {
            objectName: "systemMemory"
            text: root.card.memory
            color: Qt.rgba(1, 1, 1, 0.5)
            font: Kit.font(10, Font.Medium)
            textFormat: Text.PlainText
        }
        Item { Layout.fillWidth: true }
        Symbol {
            objectName: "systemTemperatureSymbol"
            visible: root.card.hasTemperature
            name: "thermometer.medium"
            size: 10
            color: Qt.rgba(1, 1, 1, 0.5)
        }
        Text {
            visible: root.card.hasTemperature
            text: root.card.temperature
            color: Qt.rgba(1, 1, 1, 0.5)
            font: Kit.font(10, Font.Medium)
            textFormat: Text.PlainText
        }
    }
}
