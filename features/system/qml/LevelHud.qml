import QtQuick
import Tarvio.Ui
import Tarvio.System

// The volume or brightness display at its least: its symbol and a bar.
Item {
    id: root
    objectName: "levelHud"
    property string kind: "volume"
    property real level: 0
    readonly property string symbol: kind === "brightness" ? "sun.max.fill"
                                     : (level <= 0 || Hud.outputMuted) ? "speaker.slash.fill" : "speaker.wave.2.fill"

    Symbol {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        size: 13
    }
    Rectangle {
        id: track
        anchors.left: glyph.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        height: 5
        radius: 2.5
        color: Qt.rgba(1, 1, 1, 0.22)
        Rectangle {
            objectName: "levelFill"
            width: track.width * Math.max(0, Math.min(1, root.level))
            height: parent.height
            radius: parent.radius
            color: "white"
        }
    }
}
