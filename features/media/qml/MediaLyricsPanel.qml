pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Tarvio.Ui

// The player's lyrics column: synced lines that keep the sung one centred
// and bright (a tap seeks to a line), or the plain text; faded at the top
// and bottom.
Item {
    id: root
    objectName: "mediaLyrics"
    required property var player
    property bool active: false
    // The line last scrolled to, kept by the player; -1 for none.
    property int lastIndex: -1
    property int current: -1
    // The first line shown after opening is centred at once.
    property bool fresh: true
    signal scrolledTo(int index)

    function follow(index, first) {
        if (index < 0)
            return
        const animated = !first && root.player.lyricsScrollAnimated(root.lastIndex, index)
        root.scrolledTo(index)
        const item = lines.itemAtIndex(index)
        if (!item) {
            lines.positionViewAtIndex(index, ListView.Center)
            return
        }
        const low = -lines.topMargin
        const high = Math.max(low, lines.contentHeight + lines.bottomMargin - lines.height)
        const target = Math.max(low, Math.min(item.y + item.height / 2 - lines.height / 2, high))
        scroll.stop()
        if (animated) {
            scroll.to = target
            scroll.start()
        } else {
            lines.contentY = target
        }
    }

    Timer {
        interval: 100
        repeat: true
        running: root.active && root.player.syncedLyrics
        triggeredOnStart: true
        onTriggered: {
            const index = root.player.currentLyricIndex()
            if (index === root.current)
                return
            root.current = index
            if (index < 0)
                return
            root.follow(index, root.fresh)
            root.fresh = false
        }
    }
    onActiveChanged: if (active) { root.current = -1; root.fresh = true; lines.contentY = -lines.topMargin }

    Item {
        id: content
        anchors.fill: parent
        // Unfaded with the software renderer, which runs no shader effects.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        clip: !layer.enabled
        layer.effect: OpacityMask { maskSource: fade }

        ListView {
            id: lines
            objectName: "mediaLyricLines"
            anchors.fill: parent
            visible: root.player.syncedLyrics
            model: root.player.lyricLines
            spacing: 16
            topMargin: 70
            bottomMargin: 70
            boundsBehavior: Flickable.StopAtBounds
            NumberAnimation { id: scroll; target: lines; property: "contentY"; duration: 160; easing.type: Easing.OutQuad }
            delegate: Text {
                id: line
                required property string modelData
                required property int index
                readonly property bool sung: index === root.current
                objectName: "mediaLyricLine" + index
                width: lines.width
                text: modelData
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: sung ? Qt.rgba(1, 1, 1, 0.98) : Qt.rgba(1, 1, 1, 0.32)
                font: Kit.font(sung ? 15.5 : 14, Font.Bold)
                TapHandler { onTapped: root.player.seekToLine(line.index) }
            }
        }
        Flickable {
            anchors.fill: parent
            visible: !root.player.syncedLyrics
            contentHeight: plain.implicitHeight
            clip: true
            Text {
                id: plain
                objectName: "mediaPlainLyrics"
                width: parent.width
                text: root.player.plainLyrics
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.72)
                font: Kit.font(13, Font.DemiBold)
            }
        }
    }
    Rectangle {
        id: fade
        anchors.fill: parent
        visible: false
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.18; color: "white" }
            GradientStop { position: 0.82; color: "white" }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
