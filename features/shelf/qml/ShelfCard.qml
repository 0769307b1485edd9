import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Shelf

// How many files wait on the shelf and the newest one's name; a click asks
// the island for the shelf's tab.
HomeContentCard {
    id: root
    objectName: "shelfCard"
    readonly property var shelf: Shelf.card
    // The card's label {color}, set by the grid.
    property var info: ({ color: "white" })
    signal tabRequested(string tab)
    rowSpacing: 8
    onClicked: tabRequested("Shelf")

    HomeCardLabel {
        symbol: "tray.full.fill"
        text: root.shelf.title
        color: root.info.color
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
