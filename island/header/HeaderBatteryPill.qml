pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The battery's level in the header: an icon and the percentage, filled
// with the battery's colour once clicked while its popover shows.
Item {
    id: root
    readonly property var look: IslandHeader.battery
    signal clicked()
    signal pointerInside(bool inside)

    implicitWidth: row.implicitWidth + 18
    implicitHeight: 30
    width: implicitWidth
    height: 30

    NotchControlSurface {
        anchors.fill: parent
        radius: 20
        glass: IslandHeader.glass
        tint: root.look.surfaceTint || "transparent"
    }
    HeaderPillPress {
        anchors.fill: parent
        pressed: gesture.pressed
        reduceMotion: IslandHeader.reduceMotion
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: root.look.fill || "transparent"
        }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 4
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: root.look.symbol || ""
                size: 11
                color: root.look.foreground || "white"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.look.text || ""
                color: root.look.foreground || "white"
                font: Kit.font(11, Font.DemiBold)
                textFormat: Text.PlainText
            }
        }
    }
    HeaderGesture {
        id: gesture
        anchors.fill: parent
        onTapped: root.clicked()
        onContainsMouseChanged: root.pointerInside(containsMouse)
    }
    Accessible.role: Accessible.Button
    Accessible.name: root.look.accessibleName || ""
    Accessible.onPressAction: root.clicked()
}
