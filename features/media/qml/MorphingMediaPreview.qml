pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.System as Sys
import Tarvio.Media

// The closed island's music activity. At the pill's height: the artwork as
// a round thumbnail ringed by the progress, and an equalizer; as the island
// grows, the same view turns into the Now Playing card. The morph follows
// the height alone, so it runs with the island's own frame animation.
Item {
    id: root
    objectName: "mediaPreview"
    readonly property var media: MediaPreviewModel
    property real closedHeight: 34
    property string activity: "music"
    property bool renderingActive: true
    readonly property var m: media.morph(height, closedHeight)
    readonly property bool expanded: m.expanded
    property real now: Date.now() / 1000
    clip: true

    Timer {
        interval: 33
        repeat: true
        running: root.renderingActive && root.media.playing && !root.media.reduceMotion && root.visible
        onTriggered: root.now = Date.now() / 1000
    }

    FullHitButton {
        objectName: "morphingMediaBackground"
        anchors.fill: parent
        Accessible.name: root.media.translate("Open Tarvio island")
        onClicked: root.media.activityClicked()
    }

    Column {
        id: controls
        objectName: "morphingMediaControls"
        x: 22
        y: root.m.controlsTop + root.m.controlsOffset
        width: root.width - 44
        spacing: 9
        opacity: root.m.controlsOpacity
        visible: opacity > 0
        enabled: root.expanded

        Row {
            width: parent.width
            height: 45
            spacing: 11
            leftPadding: 56
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - 56 - morphMixer.width - 11)
                spacing: 3
                Text {
                    objectName: "mediaTitle"
                    width: parent.width
                    text: root.media.title
                    color: "white"
                    font: Kit.font(13, Font.Bold)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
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
                id: morphMixer
                objectName: "morphingMediaMixerButton"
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
            objectName: "morphingMediaSeek"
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
            height: morphElapsed.implicitHeight
            Text {
                id: morphElapsed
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
            objectPrefix: "morphingMediaTransport"
            outerFrame: 16
            outerSymbol: 13
            middleFrame: 16
            middleSymbol: 13
            middleFill: "transparent"
            PointingCursor {}
        }
        Sys.VolumePanel {
            objectName: "morphingMediaMixer"
            visible: root.media.mixerOpen
            width: parent.width
            panel: Sys.SystemVolume
        }
    }

    Row {
        objectName: "morphingMediaEqualizer"
        x: root.width - 32 - width / 2
        y: root.m.equalizerCenterY - height / 2
        width: 27
        height: 19
        spacing: 3
        opacity: root.m.decorationsOpacity
        visible: opacity > 0
        Repeater {
            model: 5
            Rectangle {
                required property int index
                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: root.media.equalizerBar(index, root.now)
                radius: 1.5
                color: root.media.tint
                opacity: 0.88
            }
        }
    }

    FullHitButton {
        id: artwork
        objectName: "morphingMediaArtwork"
        x: root.m.artworkCenterX - width / 2
        y: root.m.artworkCenterY - height / 2
        width: root.m.artworkSide
        height: root.m.artworkSide
        Accessible.name: root.media.artworkLabel(root.expanded)
        onClicked: root.media.artworkClicked(root.expanded)
        contentItem: Item {
            MediaArtwork {
                anchors.fill: parent
                media: root.media
                radius: root.m.artworkRadius
            }
            Canvas {
                id: rings
                anchors.fill: parent
                opacity: root.m.decorationsOpacity
                visible: opacity > 0
                readonly property real fraction: root.media.progress
                readonly property color tint: root.media.tint
                onFractionChanged: requestPaint()
                onTintChanged: requestPaint()
                onWidthChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const r = Math.min(width, height) / 2 - 1.25
                    ctx.lineWidth = 2
                    ctx.strokeStyle = Qt.rgba(tint.r, tint.g, tint.b, 0.35)
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
                    ctx.stroke()
                    if (fraction <= 0)
                        return
                    ctx.lineWidth = 2.5
                    ctx.lineCap = "round"
                    ctx.strokeStyle = tint
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + fraction * 2 * Math.PI)
                    ctx.stroke()
                }
            }
        }
    }
}
