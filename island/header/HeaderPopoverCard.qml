pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui

// The header popovers' card: a thin dark material in a rounded rectangle of
// radius 12 with a white hairline at 12 %.
Item {
    id: root
    default property alias content: holder.data

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Qt.rgba(0.13, 0.13, 0.14, 0.94)
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: 0.7
        border.color: UiStyle.white(0.12)
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
