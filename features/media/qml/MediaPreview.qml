import QtQuick
import Tarvio.Ui
import Tarvio.Media

// The music preview at its least: the note, the title and the artist, as
// plain text.
Item {
    id: root
    objectName: "mediaPreview"
    property real morphProgress: 0
    readonly property bool tall: height >= 48

    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.right: parent.right
        anchors.rightMargin: 14
        spacing: 8
        Symbol {
            id: note
            anchors.verticalCenter: parent.verticalCenter
            name: "music.note"
            size: 14
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - note.width - 8
            Text {
                objectName: "mediaTitle"
                width: parent.width
                text: Media.musicTitle
                color: "white"
                font: Kit.font(12, Font.DemiBold, 0)
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            Text {
                objectName: "mediaArtist"
                width: parent.width
                visible: root.tall
                text: Media.musicArtist
                color: Qt.rgba(1, 1, 1, 0.6)
                font: Kit.font(11, Font.Medium, 0)
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }
    }
}
