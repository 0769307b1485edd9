pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// A screen recording's or a song recognition's preview: the
// symbol (or the found song's cover) and a short status in the pill's row,
// growing into a heading, a second line and the action buttons.
Item {
    id: root
    property string activity: "recording"
    property real morphProgress: NaN

    clip: true

    MorphLayout {
        id: m
        activity: root.activity
        width: root.width
        height: root.height
        morphProgress: root.morphProgress
        closedWidth: MorphHost.closedWidth
        closedHeight: MorphHost.closedHeight
        hasLiveActivity: MorphHost.hasLiveActivity
    }

    // Read in a condition: the compiled binding drops a bare "void" read.
    readonly property var face: MorphHost.revision < 0 ? undefined : MorphHost.activityFace(root.activity)

    FullHitButton {
        anchors.fill: parent
        Accessible.name: Kit.tr("Open Tarvio island")
        onClicked: MorphHost.open(root.activity)
    }
    NamedAction {
        name: Kit.tr("Show controls")
        onPerformed: MorphHost.showControls(root.activity)
    }

    Item {
        id: row
        x: (root.width - m.rowWidth) / 2
        y: m.rowTopPadding
        width: m.rowWidth
        height: m.closedHeight

        Item {
            x: 16
            width: m.leadingBox
            height: parent.height
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: !cover.visible
                name: root.face.symbol
                size: m.leadingSize
                color: root.face.tint
            }
            // The cover of a found song; the symbol stays until it loads.
            Rectangle {
                id: cover
                anchors.verticalCenter: parent.verticalCenter
                width: m.artworkSize
                height: m.artworkSize
                radius: m.artworkRadius
                color: "transparent"
                clip: true
                visible: artwork.status === Image.Ready
                Image {
                    id: artwork
                    anchors.fill: parent
                    asynchronous: true
                    fillMode: Image.PreserveAspectCrop
                    sourceSize: Qt.size(90, 90)
                    source: root.face.artwork
                }
            }
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 16
            width: m.trailingBox
            height: parent.height
            text: root.face.status
            color: root.face.tint
            font: Kit.font(m.trailingSize, Font.DemiBold)
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: Math.max(1, font.pointSize * 0.65)
            textFormat: Text.PlainText
        }
    }

    Item {
        x: m.sideInset
        y: row.y + row.height + 6 + m.detailsOffset
        width: Math.max(0, root.width - 2 * m.sideInset)
        height: Math.max(0, root.height - row.y - row.height - 6 - 16)
        opacity: m.detailsOpacity
        visible: opacity > 0
        enabled: m.controlsEnabled

        Column {
            id: textBlock
            width: parent.width
            spacing: 4
            Text {
                width: parent.width
                text: root.face.heading
                color: "white"
                font: Kit.font(13, Font.Bold)
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Text {
                width: parent.width
                visible: text.length > 0
                text: root.face.subtitle
                color: UiStyle.white(0.55)
                font: Kit.font(root.face.subtitleSize)
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                textFormat: Text.PlainText
            }
        }
        // At the bottom, but never over the text while the island is short.
        Row {
            id: buttons
            y: Math.max(textBlock.height + 8, parent.height - height)
            spacing: 8
            Repeater {
                model: root.face.controls
                NativeIslandAction {
                    required property var modelData
                    text: modelData.label
                    prominent: modelData.prominent
                    tint: "#0a84ff"
                    onClicked: MorphHost.trigger(root.activity, modelData.id)
                }
            }
        }
    }
}
