import QtQuick
import QtQuick.Layouts
import Tarvio.Ui

// A content card as one button: a leading column padded 12 inside the card
// frame; a click anywhere on the card triggers it.
IslandPressButton {
    id: root
    property real rowSpacing: 8
    default property alias rows: column.data

    contentItem: IslandCard {
        padding: 12
        ColumnLayout {
            id: column
            anchors.fill: parent
            spacing: root.rowSpacing
        }
    }
}
