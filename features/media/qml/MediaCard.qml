pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Tarvio.Ui
import Tarvio.Media

// The compact player: artwork, title and artist, the seek row and the
// transport row; an empty state while nothing plays. The volume button asks
// its host for the volume popover.
IslandCard {
    id: root
    objectName: "mediaCard"
    readonly property var media: MediaCardModel.card
    readonly property color muted: Qt.rgba(1, 1, 1, 0.45)
    clipContent: root.media.artwork.length > 0

    signal volumeRequested()

    // Each layer below is made only while it shows: hidden, its nodes would
    // still be walked at every frame the panel moves. A repeater of one keeps
    // the layer's place in the stack; on Qt 6.4 a loader makes nothing from
    // a component of this bound file.

    // The ambient artwork, blurred and darkened behind the content.
    Repeater {
        model: root.media.artwork.length > 0 ? 1 : 0
        Item {
            anchors.fill: parent
            Image {
                id: ambient
                anchors.fill: parent
                source: root.media.artwork
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                visible: false
            }
            FastBlur {
                anchors.fill: parent
                source: ambient
                radius: 28
                opacity: 0.42
            }
            Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.38) }
        }
    }

    Repeater {
        model: root.media.hasSource ? 1 : 0
        ColumnLayout {
            objectName: "mediaPlaying"
            anchors.fill: parent
            anchors.margins: 12
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 11
                FullHitButton {
                    objectName: "mediaArtwork"
                    Layout.alignment: Qt.AlignTop
                    Accessible.name: MediaCardModel.translate("Open media app")
                    onClicked: MediaCardModel.artworkClicked()
                    contentItem: Rectangle {
                        implicitWidth: 36
                        implicitHeight: 36
                        radius: 8
                        color: Qt.rgba(1, 1, 1, 0.1)
                        clip: true
                        Symbol { anchors.centerIn: parent; name: "music.note"; size: 14; visible: cover.status !== Image.Ready }
                        Image {
                            id: cover
                            anchors.fill: parent
                            source: root.media.artwork
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 3
                    spacing: 4
                    Text {
                        objectName: "mediaCardTitle"
                        Layout.fillWidth: true
                        text: root.media.title
                        color: "white"
                        font: Kit.font(13, Font.Bold)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Text {
                        Layout.fillWidth: true
                        text: root.media.artist
                        color: root.muted
                        font: Kit.font(11)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                IslandPressButton {
                    objectName: "mediaVolume"
                    Layout.alignment: Qt.AlignTop
                    Accessible.name: MediaCardModel.translate("System volume")
                    onClicked: root.volumeRequested()
                    contentItem: Rectangle {
                        implicitWidth: 29
                        implicitHeight: 29
                        radius: 14.5
                        color: Qt.rgba(1, 1, 1, 0.11)
                        Symbol { anchors.centerIn: parent; name: "slider.horizontal.3"; size: 12 }
                    }
                }
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                objectName: "mediaSeekRow"
                Layout.fillWidth: true
                visible: root.media.seekRow
                spacing: 8
                Text {
                    text: root.media.elapsedText
                    color: root.muted
                    font: Kit.font(9)
                    textFormat: Text.PlainText
                }
                PrecisionSlider {
                    Layout.fillWidth: true
                    value: root.media.position
                    from: 0
                    to: root.media.maximum
                    step: 1
                    commitOnRelease: true
                    tint: "#0a84ff"
                    accessibleName: MediaCardModel.translate("Seek")
                    onValueWritten: (v) => MediaCardModel.seekReleased(v)
                }
                Text {
                    text: root.media.totalText
                    color: root.muted
                    font: Kit.font(9)
                    textFormat: Text.PlainText
                }
            }
            Rectangle {
                objectName: "mediaSeekPlaceholder"
                Layout.fillWidth: true
                Layout.topMargin: 5
                Layout.bottomMargin: 5
                visible: !root.media.seekRow
                height: 3
                radius: 1.5
                color: Qt.rgba(1, 1, 1, 0.1)
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 22
                Repeater {
                    model: [root.media.left, root.media.middle, root.media.right]
                    IslandPressButton {
                        id: transportButton
                        required property var modelData
                        required property int index
                        readonly property bool middle: index === 1
                        objectName: "mediaTransport" + index
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.name: modelData.label
                        onClicked: MediaCardModel.transport(index)
                        contentItem: Rectangle {
                            implicitWidth: transportButton.middle ? 30 : 28
                            implicitHeight: implicitWidth
                            radius: implicitWidth / 2
                            color: transportButton.middle ? "white" : Qt.rgba(1, 1, 1, 0.1)
                            Symbol {
                                anchors.centerIn: parent
                                name: transportButton.modelData.symbol
                                size: transportButton.middle ? 15 : 11
                                color: transportButton.middle ? "black" : "white"
                            }
                        }
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }

    Repeater {
        model: root.media.hasSource ? 0 : 1
        Column {
            objectName: "mediaEmpty"
            anchors.centerIn: parent
            spacing: 10
            Symbol { anchors.horizontalCenter: parent.horizontalCenter; name: "music.note"; size: 25; color: root.muted }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.media.nothingPlaying
                color: root.muted
                font: Kit.font(11, Font.DemiBold)
                textFormat: Text.PlainText
            }
            FullHitButton {
                objectName: "mediaRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.media.unavailable
                onClicked: MediaCardModel.retryMedia()
                contentItem: Text {
                    text: root.media.retry
                    color: "white"
                    font: Kit.font(10)
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
