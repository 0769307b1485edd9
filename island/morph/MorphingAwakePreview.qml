pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// Keep-awake's preview: the cup and the time in the pill's row, growing into
// a heading with the time spent and the restart and stop controls.
Item {
    id: root
    property real morphProgress: NaN

    clip: true

    MorphLayout {
        id: m
        activity: "awake"
        width: root.width
        height: root.height
        morphProgress: root.morphProgress
        closedWidth: MorphHost.closedWidth
        closedHeight: MorphHost.closedHeight
        hasLiveActivity: MorphHost.hasLiveActivity
    }

    property int tick: 0
    // Read in a condition: the compiled binding drops a bare "void" read.
    readonly property var face: MorphHost.revision < 0 || root.tick < 0 ? undefined : MorphHost.awakeFace()

    Timer {
        interval: 1000
        running: root.visible && root.face.refresh > 0
        repeat: true
        onTriggered: root.tick++
    }

    FullHitButton {
        anchors.fill: parent
        Accessible.name: Kit.tr("Open Tarvio island")
        onClicked: MorphHost.open("awake")
    }
    NamedAction {
        name: Kit.tr("Show controls")
        onPerformed: MorphHost.showControls("awake")
    }

    Item {
        id: row
        x: 16
        y: m.rowTopPadding
        width: Math.max(0, root.width - 32)
        height: m.closedHeight

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.face.symbol
            size: m.leadingSize
            color: root.face.tint
        }
        Text {
            anchors.right: parent.right
            width: m.trailingBox
            height: parent.height
            text: root.face.clock
            color: root.face.tint
            font: Kit.font(m.trailingSize, Font.DemiBold)
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: Math.max(1, font.pointSize * 0.65)
            textFormat: Text.PlainText
        }
    }

    Column {
        x: 16
        y: row.y + row.height + 6 + m.detailsOffset
        width: Math.max(0, root.width - 32)
        spacing: 8
        opacity: m.detailsOpacity
        visible: opacity > 0
        enabled: m.controlsEnabled

        Item {
            width: parent.width
            height: heading.implicitHeight
            Text {
                id: heading
                text: root.face.heading
                color: "white"
                font: Kit.font(13, Font.Bold)
                textFormat: Text.PlainText
            }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: heading.verticalCenter
                visible: text.length > 0
                text: root.face.spent
                color: UiStyle.white(0.55)
                font: Kit.font(10)
                textFormat: Text.PlainText
            }
        }
        Row {
            spacing: 11
            Repeater {
                model: root.face.controls
                NativeIslandIcon {
                    required property var modelData
                    symbol: modelData.symbol
                    Accessible.name: modelData.label
                    onClicked: MorphHost.trigger("awake", modelData.id)
                }
            }
        }
    }
}
