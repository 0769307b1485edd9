import QtQuick
import Tarvio.Ui

// The card the notes tab's dialogs are drawn in.
Rectangle {
    id: card
    default property alias content: column.data
    implicitHeight: column.implicitHeight + 32
    radius: 18
    color: Qt.rgba(0.095, 0.095, 0.095, 1)
    border.color: UiStyle.white(0.13)
    border.width: 0.7
    // Clicks on the card itself stay here: only the backdrop closes it.
    MouseArea { anchors.fill: parent }
    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 14
    }
}
