pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as C
import Qt5Compat.GraphicalEffects
import Tarvio.Ui
import Tarvio.System as Sys
import Tarvio.Media

// The music tab's player: artwork, track, seek slider, times and transport;
// beside the lyrics when the track has them; an empty state with Retry
// while nothing plays. The volume popover carries the lyrics timing row.
Item {
    id: root
    objectName: "mediaPlayerView"
    readonly property var player: MediaPlayerModel
    readonly property string layout: player.layout
    // The popover is open; the line the lyrics last scrolled to.
    property bool showingVolume: false
    property int lastLyricIndex: -1
    implicitHeight: 220
    clip: true

    onShowingVolumeChanged: root.player.volumeShown(root.showingVolume)
    function tabHidden() { root.player.volumeShown(false) }
    Component.onDestruction: tabHidden()

    component VolumeButton: IslandPressButton {
        objectName: "mediaVolumeButton"
        Accessible.name: root.player.translate("System volume")
        onClicked: root.showingVolume = !root.showingVolume
        contentItem: Rectangle {
            implicitWidth: 32
            implicitHeight: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, 0.12)
            Symbol { anchors.centerIn: parent; name: "slider.horizontal.3"; size: 13 }
        }
    }

    component ArtworkButton: IslandPressButton {
        id: artButton
        property real side: 48
        Accessible.name: root.player.translate("Open media app")
        onClicked: root.player.openSource()
        contentItem: MediaArtwork {
            implicitWidth: artButton.side
            implicitHeight: artButton.side
            media: root.player
        }
    }

    // Ambient backdrop: the artwork blurred, under a darkening gradient.
    Item {
        objectName: "mediaAmbient"
        anchors.fill: parent
        visible: root.player.ambient
        Image {
            id: ambientImage
            anchors.fill: parent
            source: parent.visible ? root.player.artworkUrl : ""
            sourceSize: Qt.size(256, 256)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            visible: false
        }
        FastBlur {
            anchors.fill: parent
            source: ambientImage
            radius: 48
            opacity: 0.42
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.08) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.46) }
            }
        }
    }

    Column {
        objectName: "mediaEmpty"
        visible: root.layout === "empty"
        anchors.centerIn: parent
        spacing: 9
        Symbol { anchors.horizontalCenter: parent.horizontalCenter; name: "music.note"; size: 30; color: Qt.rgba(1, 1, 1, 0.45) }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.player.nothingPlaying
            color: Qt.rgba(1, 1, 1, 0.45)
            font: Kit.font(12, Font.DemiBold)
            textFormat: Text.PlainText
        }
        IslandActionButton {
            objectName: "mediaRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.player.unavailable
            text: root.player.translate("Retry")
            onClicked: root.player.retry()
        }
    }

    // The standard layout.
    Column {
        id: standard
        objectName: "mediaStandard"
        visible: root.layout === "standard"
        x: 30
        width: root.width - 60
        anchors.verticalCenter: parent.verticalCenter
        topPadding: 12
        bottomPadding: 12
        readonly property real side: root.player.artworkSide(root.height)

        Row {
            width: parent.width
            spacing: 13
            ArtworkButton {
                id: standardArt
                objectName: "mediaArtwork"
                anchors.verticalCenter: parent.verticalCenter
                side: standard.side
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - standardArt.width - standardVolume.width - 26 - 10)
                spacing: 4
                Text {
                    objectName: "mediaPlayerTitle"
                    width: parent.width
                    text: root.player.title
                    color: "white"
                    font: Kit.font(14, Font.Bold, root.player.interfaceDesign)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    width: parent.width
                    text: root.player.artist
                    color: Qt.rgba(1, 1, 1, 0.55)
                    font: Kit.font(11, Font.DemiBold)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            Item { width: 10; height: 1 }
            VolumeButton {
                id: standardVolume
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Item { width: 1; height: 12 }
        PrecisionSlider {
            objectName: "mediaSeek"
            width: parent.width
            value: root.player.position
            from: 0
            to: root.player.seekMaximum
            step: 1
            commitOnRelease: true
            tint: root.player.tint
            enabled: root.player.seekEnabled
            accessibleName: root.player.translate("Seek")
            onValueWritten: (v) => root.player.seekReleased(v)
        }
        Item {
            width: parent.width
            height: elapsed.implicitHeight + 7
            Text {
                id: elapsed
                objectName: "mediaElapsed"
                y: 7
                text: root.player.elapsedText
                color: Qt.rgba(1, 1, 1, 0.5)
                font: Kit.font(10, Font.DemiBold)
                textFormat: Text.PlainText
            }
            Text {
                objectName: "mediaRemaining"
                y: 7
                anchors.right: parent.right
                text: root.player.remainingText
                color: Qt.rgba(1, 1, 1, 0.5)
                font: Kit.font(10, Font.DemiBold)
                textFormat: Text.PlainText
            }
        }
        Item { width: 1; height: 12 }
        MediaTransportRow {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 32
            media: root.player
        }
    }

    // The lyrics layout: a narrow column beside the lyrics.
    Row {
        objectName: "mediaLyricsLayout"
        visible: root.layout === "lyrics"
        x: 28
        y: 12
        width: root.width - 56
        height: root.height - 24
        spacing: 36

        Column {
            width: 140
            anchors.verticalCenter: parent.verticalCenter
            spacing: 11
            ArtworkButton {
                objectName: "mediaLyricsArtwork"
                anchors.horizontalCenter: parent.horizontalCenter
                side: 104
            }
            Column {
                width: parent.width
                spacing: 4
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.player.title
                    color: "white"
                    font: Kit.font(11, Font.Bold)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.player.artist
                    color: Qt.rgba(1, 1, 1, 0.55)
                    font: Kit.font(10)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            MediaTransportRow {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                media: root.player
                objectPrefix: "mediaLyricsTransport"
                middleFrame: 32
                middleSymbol: 13
                middleFill: Qt.rgba(1, 1, 1, 0.14)
            }
        }

        MediaLyricsPanel {
            width: parent.width - 140 - parent.spacing
            height: parent.height
            player: root.player
            active: root.layout === "lyrics" && root.visible
            lastIndex: root.lastLyricIndex
            onScrolledTo: (index) => root.lastLyricIndex = index
        }
    }

    VolumeButton {
        id: cornerVolume
        objectName: "mediaCornerVolume"
        visible: root.layout === "lyrics"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10
    }

    C.Popup {
        id: volumePopover
        objectName: "mediaVolumePopover"
        readonly property Item anchorItem: root.layout === "lyrics" ? cornerVolume : standardVolume
        parent: anchorItem
        visible: root.showingVolume && root.layout !== "empty"
        x: anchorItem.width - width + 8
        y: anchorItem.height + 6
        width: 250 + 16
        padding: 8
        closePolicy: C.Popup.CloseOnEscape | C.Popup.CloseOnPressOutsideParent
        onClosed: root.showingVolume = false
        background: Rectangle {
            radius: 14
            color: Qt.rgba(0.07, 0.07, 0.07, 0.96)
            border.width: 0.7
            border.color: Qt.rgba(1, 1, 1, 0.12)
        }
        contentItem: Column {
            spacing: 8
            Sys.VolumePanel {
                width: 250
                panel: Sys.SystemVolume
            }
            Rectangle {
                objectName: "lyricsTiming"
                visible: root.player.syncedLyrics
                width: 250
                height: 36
                radius: 12
                color: Qt.rgba(0.1, 0.1, 0.1, 1)
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8
                    Text {
                        id: timingLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.player.translate("Lyrics timing")
                        color: "white"
                        font: Kit.font(11, Font.DemiBold)
                        textFormat: Text.PlainText
                    }
                    Item {
                        width: Math.max(0, parent.width - timingLabel.width - earlier.width - offset.width - later.width - 4 * parent.spacing)
                        height: 1
                    }
                    IslandPressButton {
                        id: earlier
                        objectName: "lyricsEarlier"
                        anchors.verticalCenter: parent.verticalCenter
                        hoverEnabled: true
                        Accessible.name: root.player.translate("Lyrics earlier")
                        IslandToolTip {
                            visible: parent.hovered
                            text: root.player.translate("Lyrics earlier")
                        }
                        onClicked: root.player.shiftLyrics(-0.25)
                        contentItem: Item {
                            implicitWidth: 22
                            implicitHeight: 22
                            Symbol { anchors.centerIn: parent; name: "minus"; size: 11 }
                        }
                    }
                    Text {
                        id: offset
                        objectName: "lyricsOffset"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 48
                        horizontalAlignment: Text.AlignHCenter
                        text: root.player.lyricsOffsetText
                        color: "white"
                        font: Kit.font(10, Font.Medium)
                        textFormat: Text.PlainText
                    }
                    IslandPressButton {
                        id: later
                        objectName: "lyricsLater"
                        anchors.verticalCenter: parent.verticalCenter
                        hoverEnabled: true
                        Accessible.name: root.player.translate("Lyrics later")
                        IslandToolTip {
                            visible: parent.hovered
                            text: root.player.translate("Lyrics later")
                        }
                        onClicked: root.player.shiftLyrics(0.25)
                        contentItem: Item {
                            implicitWidth: 22
                            implicitHeight: 22
                            Symbol { anchors.centerIn: parent; name: "plus"; size: 11 }
                        }
                    }
                }
            }
        }
    }
}
