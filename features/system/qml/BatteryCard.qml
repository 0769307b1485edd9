import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.System

// The charge; a click asks the island for the header's battery popover.
HomeContentCard {
    id: root
    objectName: "batteryCard"
    readonly property var battery: SystemCards.battery
    // The card's label {title, symbol, color}, set by the grid.
    property var info: ({ color: "white" })
    signal popoverRequested(string name)
    rowSpacing: 8
    onClicked: popoverRequested("battery")

    HomeCardLabel {
        symbol: "battery.100percent"
        text: root.battery.title
        color: root.info.color
    }
    Item { Layout.fillHeight: true }
    Text {
        text: root.battery.charge
        color: "white"
        font: Kit.font(29, Font.DemiBold, 1)
        textFormat: Text.PlainText
    }
    Text {
        text: root.battery.status
        color: Qt.rgba(1, 1, 1, 0.45)
        font: Kit.font(10)
        textFormat: Text.PlainText
    }
}
