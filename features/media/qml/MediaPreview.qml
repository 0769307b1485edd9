pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.System as Sys
import Tarvio.Media

// The Now Playing card that drops out of the closed island: artwork, track,
// seek slider and times, transport, and the mixer on request. The strip
// over the notch opens the home tab, the background the music tab.
Item {
    id: root
    objectName: "mediaDropPreview"
    readonly property var media: MediaPreviewModel
    property real closedHeight: 34
    property string activity: "music"
    implicitHeight: strip.height + content.implicitHeight + (media.mixerOpen ? mixer.height + 12 : 0)

    FullHitButton {
        objectName: "mediaPreviewBackground"
        anchors.fill: parent
        Accessible.name: root.media.translate("Open Tarvio island")
        onClicked: root.media.openMusicTab()
    }

    Column {
        width: root.width
        FullHitButton {
            id: strip
            objectName: "mediaPreviewStrip"
            width: root.width
            height: root.media.stripHeight(root.closedHeight)
            Accessible.name: root.media.translate("Open Tarvio island")
            onClicked: root.media.openHomeTab()
        }
        Column {
            id: content
            x: 22
            width: root.width - 44
            topPadding: 7
            bottomPadding: 10
            spacing: 9

            Row {
                width: parent.width
                spacing: 11
                IslandPressButton {
                    id: art
                    objectName: "mediaPreviewArtwork"
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: root.media.translate("Open media app")
                    onClicked: root.media.openSource()
                    contentItem: MediaArtwork {
                        implicitWidth: 45
                        implicitHeight: 45
                        media: root.media
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, parent.width - art.width - mixerButton.width - 22)
                    spacing: 3
                    Text {
                        objectName: "mediaPreviewTitle"
                        width: parent.width
                        text: root.media.title
                        color: "white"
                        font: Kit.font(13, Font.Bold)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Text {
                        objectName: "mediaPreviewArtist"
                        width: parent.width
                        text: root.media.artist
                        color: Qt.rgba(1, 1, 1, 0.55)
                        font: Kit.font(11, Font.DemiBold)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                IslandPressButton {
                    id: mixerButton
                    objectName: "mediaMixerButton"
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: root.media.translate("System volume")
                    onClicked: root.media.toggleMixer()
                    contentItem: Rectangle {
                        implicitWidth: 31
                        implicitHeight: 31
                        radius: 15.5
                        color: Qt.rgba(1, 1, 1, 0.12)
                        Symbol { anchors.centerIn: parent; name: "slider.horizontal.3"; size: 13 }
                    }
                }
            }
            PrecisionSlider {
                objectName: "mediaPreviewSeek"
                width: parent.width
                value: root.media.position
                from: 0
                to: root.media.seekMaximum
                step: 1
                commitOnRelease: true
                tint: root.media.tint
                enabled: root.media.seekEnabled
                accessibleName: root.media.translate("Seek")
                onValueWritten: (v) => root.media.seekReleased(v)
            }
            Item {
                width: parent.width
                height: elapsed.implicitHeight
                Text {
                    id: elapsed
                    text: root.media.elapsedText
                    color: Qt.rgba(1, 1, 1, 0.5)
                    font: Kit.font(9, Font.DemiBold)
                    textFormat: Text.PlainText
                }
                Text {
                    anchors.right: parent.right
                    text: root.media.remainingText
                    color: Qt.rgba(1, 1, 1, 0.5)
                    font: Kit.font(9, Font.DemiBold)
                    textFormat: Text.PlainText
                }
            }
            MediaTransportRow {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 27
                media: root.media
                objectPrefix: "mediaPreviewTransport"
                outerFrame: 31
                outerSymbol: 15
                middleFrame: 35
                middleSymbol: 14
            }
        }
        Sys.VolumePanel {
            id: mixer
            objectName: "mediaPreviewMixer"
            visible: root.media.mixerOpen
            x: Math.max(22, (root.width - width) / 2)
            width: Math.min(340 - 44, root.width - 44)
            panel: Sys.SystemVolume
        }
    }
}
