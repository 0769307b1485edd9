import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Island

// How many files wait on the shelf and the newest one's name.
HomeContentCard {
    id: root
    objectName: "shelfCard"
    readonly property var shelf: HomeCards.shelf
    rowSpacing: 8
    onClicked: IslandRootModel.actions.shelfCardClicked()

    HomeCardLabel {
        symbol: "tray.full.fill"
        text: root.shelf.title
        color: HomeCards.card("shelf").color
    }
    Item { Layout.fillHeight: true }
    Text {
        text: root.shelf.count
        color: "white"
        font: Kit.font(29, Font.DemiBold, 1)
        textFormat: Text.PlainText
    }
    Text {
        Layout.fillWidth: true
        text: root.shelf.caption
        color: Qt.rgba(1, 1, 1, 0.45)
        font: Kit.font(10)
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        maximumLineCount: 1
    }
}
