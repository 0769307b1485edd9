import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Windows

// The desktops card at its least: its symbol and title.
IslandCard {
    id: root
    objectName: "spacesCard"
    readonly property var info: Spaces.card
    padding: 12

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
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
    }
}
