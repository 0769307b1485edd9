import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Island

// The charge; a click opens the header's battery popover.
HomeContentCard {
    id: root
    objectName: "batteryCard"
    readonly property var battery: HomeCards.battery
    rowSpacing: 8
    onClicked: {
        IslandRootModel.closeMenus()
        IslandRootModel.panel.showBattery = true
    }

    HomeCardLabel {
        symbol: "battery.100percent"
        text: root.battery.title
        color: HomeCards.card("battery").color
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
