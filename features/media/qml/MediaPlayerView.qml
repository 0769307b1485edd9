pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Media

// The music tab: the artwork, the track, its progress and transport, and the
// synced lyrics with their timing row; an empty state with Retry while
// nothing plays.
Item {
    id: root
    objectName: "mediaPlayerView"
    readonly property var player: MediaPlayerModel
    implicitHeight: 220

    component TransportButton: Item {
        id: button
        property string symbol
        property string label
        property real size: 16
        signal clicked()
        width: 34
        height: 34
        Accessible.role: Accessible.Button
        Accessible.name: button.label
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: area.containsMouse ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
        }
        Symbol { anchors.centerIn: parent; name: button.symbol; size: button.size }
        MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: button.clicked() }
    }

    Column {
        objectName: "mediaEmpty"
        visible: !root.player.hasSource
        anchors.centerIn: parent
        spacing: 8
        Symbol { anchors.horizontalCenter: parent.horizontalCenter; name: "music.note"; size: 26 }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.player.title
            color: "white"
            font: Kit.font(14, Font.DemiBold, 0)
            textFormat: Text.PlainText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.player.artist
            color: Qt.rgba(1, 1, 1, 0.55)
            font: Kit.font(11, Font.Medium, 0)
            textFormat: Text.PlainText
        }
        Rectangle {
            objectName: "mediaRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            width: retryText.implicitWidth + 24
            height: 26
            radius: 13
            color: retryArea.containsMouse ? Qt.rgba(1, 1, 1, 0.2) : Qt.rgba(1, 1, 1, 0.12)
            Text {
                id: retryText
                anchors.centerIn: parent
                text: root.player.translate("Retry")
                color: "white"
                font: Kit.font(11, Font.DemiBold, 0)
            }
            MouseArea { id: retryArea; anchors.fill: parent; hoverEnabled: true; onClicked: root.player.retry() }
        }
    }

    Row {
        objectName: "mediaPlaying"
        visible: root.player.hasSource
        anchors.fill: parent
        anchors.margins: 14
        spacing: 16

        Column {
            id: main
            width: root.player.lyricLines.length > 0 ? parent.width * 0.5 : parent.width
            spacing: 10
            Row {
                spacing: 12
                width: parent.width
                Rectangle {
                    id: art
                    objectName: "mediaArtwork"
                    width: 72
                    height: 72
                    radius: 12
                    color: Qt.rgba(1, 1, 1, 0.1)
                    clip: true
                    Symbol { anchors.centerIn: parent; name: "music.note"; size: 22; visible: cover.status !== Image.Ready }
                    Image {
                        id: cover
                        anchors.fill: parent
                        source: root.player.artworkUrl
                        sourceSize: Qt.size(144, 144)
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                }
                Column {
                    anchors.verticalCenter: art.verticalCenter
                    width: parent.width - art.width - 12
                    spacing: 3
                    Text {
                        objectName: "mediaPlayerTitle"
                        width: parent.width
                        text: root.player.title
                        color: "white"
                        font: Kit.font(15, Font.DemiBold, 0)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: root.player.artist
                        color: Qt.rgba(1, 1, 1, 0.65)
                        font: Kit.font(12, Font.Medium, 0)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: root.player.source
                        color: Qt.rgba(1, 1, 1, 0.4)
                        font: Kit.font(10, Font.Medium, 0)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                }
            }
            Item {
                width: parent.width
                height: 16
                Rectangle {
                    id: track
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 4
                    radius: 2
                    color: Qt.rgba(1, 1, 1, 0.18)
                    Rectangle {
                        width: parent.width * root.player.progress
                        height: parent.height
                        radius: 2
                        color: "white"
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: (mouse) => root.player.seekTo(mouse.x / width)
                }
            }
            Item {
                width: parent.width
                height: 12
                Text { text: root.player.elapsedText; color: Qt.rgba(1, 1, 1, 0.5); font: Kit.font(10, Font.Medium, 0) }
                Text { anchors.right: parent.right; text: root.player.totalText; color: Qt.rgba(1, 1, 1, 0.5); font: Kit.font(10, Font.Medium, 0) }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 18
                TransportButton {
                    symbol: "backward.end.fill"
                    label: root.player.translate("Previous track")
                    onClicked: root.player.command("previous track")
                }
                TransportButton {
                    objectName: "mediaPlayPause"
                    symbol: root.player.playing ? "pause.fill" : "play.fill"
                    label: root.player.translate(root.player.playing ? "Pause" : "Play")
                    size: 20
                    onClicked: root.player.command("playpause")
                }
                TransportButton {
                    symbol: "forward.end.fill"
                    label: root.player.translate("Next track")
                    onClicked: root.player.command("next track")
                }
            }
        }

        Item {
            objectName: "mediaLyrics"
            visible: root.player.lyricLines.length > 0
            width: parent.width - main.width - parent.spacing
            height: parent.height
            clip: true
            ListView {
                id: lyrics
                anchors.fill: parent
                anchors.bottomMargin: 24
                model: root.player.lyricLines
                currentIndex: root.player.lyricIndex
                interactive: false
                highlightRangeMode: ListView.ApplyRange
                preferredHighlightBegin: height / 3
                preferredHighlightEnd: height / 3
                highlightMoveDuration: 250
                delegate: Text {
                    required property string modelData
                    required property int index
                    width: lyrics.width
                    text: modelData
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    color: index === root.player.lyricIndex ? "white" : Qt.rgba(1, 1, 1, 0.35)
                    font: Kit.font(index === root.player.lyricIndex ? 14 : 12, Font.DemiBold, 0)
                    bottomPadding: 6
                }
            }
            Row {
                objectName: "lyricsTiming"
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                spacing: 6
                TransportButton { width: 22; height: 22; symbol: "minus"; size: 10; label: root.player.translate("Lyrics earlier"); onClicked: root.player.shiftLyrics(-0.25) }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.player.lyricsOffsetText
                    color: Qt.rgba(1, 1, 1, 0.55)
                    font: Kit.font(10, Font.Medium, 0)
                }
                TransportButton { width: 22; height: 22; symbol: "plus"; size: 10; label: root.player.translate("Lyrics later"); onClicked: root.player.shiftLyrics(0.25) }
            }
        }
    }
}
