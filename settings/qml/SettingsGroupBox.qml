pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// A rounded group of rows, without dividers or inner padding of its own.
Item {
    id: root
    default property alias content: column.data
    implicitWidth: 400
    implicitHeight: column.implicitHeight
    width: parent ? parent.width : implicitWidth

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: SettingsPalette.group
    }
    Column {
        id: column
        width: root.width
        spacing: 0
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: UiStyle.white(0.08)
    }
}
