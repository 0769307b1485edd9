import QtQuick
import QtQuick.Window

// Resting island: a black pill at the top centre of the primary screen.
Window {
    id: island
    readonly property int pillWidth: 200
    readonly property int pillHeight: 32
    width: pillWidth
    height: pillHeight
    x: Screen.virtualX + (Screen.width - width) / 2
    y: Screen.virtualY
    visible: true
    color: "transparent"
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool | Qt.WindowDoesNotAcceptFocus
    title: "Tarvio"

    Rectangle {
        anchors.fill: parent
        color: "black"
        radius: height / 2
        // Square top corners: the pill hangs from the screen edge.
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: parent.height / 2
            color: "black"
        }
    }
}
