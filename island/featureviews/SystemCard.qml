import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Island

// System usage at its least: the card names itself; a click opens the
// statistics popover.
HomeContentCard {
    id: root
    objectName: "systemCard"
    readonly property var info: HomeCards.card("system")
    rowSpacing: 8
    onClicked: IslandRootModel.actions.systemCardClicked()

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
