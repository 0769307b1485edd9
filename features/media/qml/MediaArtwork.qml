import QtQuick
import Qt5Compat.GraphicalEffects
import Tarvio.Ui

// The track's artwork at whatever size it is given: the artwork, else the
// playing application's icon inset by 3, else a grey placeholder; clipped
// to a rounded square.
Item {
    id: root
    objectName: "mediaArtworkView"
    required property var media
    property real radius: 6
    readonly property string content: media.artworkContent

    // The software renderer runs no shader effects: a box clip there.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    clip: !layer.enabled
    layer.smooth: true
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: root.width
            height: root.height
            radius: root.radius
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.content === "placeholder"
        color: Qt.rgba(0.1, 0.1, 0.1, 1)
        Symbol { anchors.centerIn: parent; name: "play.rectangle"; size: 17; color: Qt.rgba(1, 1, 1, 0.45) }
    }
    Image {
        objectName: "mediaArtworkImage"
        anchors.fill: parent
        visible: root.content === "artwork"
        source: visible ? root.media.artworkUrl : ""
        sourceSize: Qt.size(Math.max(1, root.width * 2), Math.max(1, root.height * 2))
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Image {
        objectName: "mediaArtworkIcon"
        anchors.fill: parent
        anchors.margins: 3
        visible: root.content === "icon"
        source: visible ? root.media.appIconUrl : ""
        sourceSize: Qt.size(Math.max(1, width * 2), Math.max(1, height * 2))
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
}
