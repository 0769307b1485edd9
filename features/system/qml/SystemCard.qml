import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.System

// System usage at its least: the card names itself; a click asks the
// island for the statistics popover.
HomeContentCard {
    id: root
    objectName: "systemCard"
    // The card's label {title, symbol, color}, set by the grid.
    property var info: ({ title: "", symbol: "cpu", color: "white" })
    signal popoverRequested(string name)
    rowSpacing: 8
    onClicked: popoverRequested("statistics")

    HomeCardLabel {
        symbol: root.info.symbol
        text: root.info.title
        color: root.info.color
    }
    Item { Layout.fillHeight: true }
    Symbol {
        name: root.info.symbol
        size: 25
        color: Qt.rgba(1, 1, 1, 0.43)
    }
    RowLayout {
        Layout.fillWidth: true
        Item { Layout.fillWidth: true }
        Symbol { name: "arrow.up.right"; size: 10; color: Qt.rgba(1, 1, 1, 0.45) }
    }
}
