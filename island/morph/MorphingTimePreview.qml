pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The countdown's or the stopwatch's preview: at the closed height the pill's
// row, growing into the row with a heading and round controls beneath.
// Every size comes from the height it is given (or morphProgress).
Item {
    id: root
    property string activity: "timer"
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

    property int tick: 0
    // Read in a condition: the compiled binding drops a bare "void" read.
    readonly property var face: MorphHost.revision < 0 || root.tick < 0 ? undefined : MorphHost.timeFace(root.activity)
    readonly property bool stopwatch: activity === "stopwatch"
    readonly property color tint: face.tint

    Timer {
        interval: Math.max(50, root.face.refresh * 1000)
        running: root.visible && root.face.refresh > 0
        repeat: true
        onTriggered: root.tick++
    }

    FullHitButton {
        anchors.fill: parent
        Accessible.name: Kit.tr("Open Tarvio island")
        onClicked: MorphHost.open(root.activity)
    }
    NamedAction {
        name: Kit.tr("Show controls")
        onPerformed: MorphHost.showControls(root.activity)
    }

    // The compact row, centred in the offered width.
    Item {
        id: row
        x: (root.width - m.rowWidth) / 2
        y: m.rowTopPadding
        width: m.rowWidth
        height: m.closedHeight

        Item {
            id: leading
            x: 16
            width: m.leadingBox
            height: parent.height
            Text {
                visible: root.stopwatch
                anchors.fill: parent
                text: root.face.clock
                color: root.tint
                font: Kit.font(m.leadingSize, Font.DemiBold)
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: Math.max(1, font.pointSize * 0.6)
                textFormat: Text.PlainText
            }
            // The disc behind the timer's symbol grows in with the preview.
            Rectangle {
                visible: !root.stopwatch && !root.face.pomodoro
                x: (symbol.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                width: m.circleSize
                height: m.circleSize
                radius: width / 2
                color: root.tint
                opacity: m.circleOpacity
            }
            Item {
                visible: !root.stopwatch
                width: root.face.pomodoro ? m.companionWidth : symbol.width
                height: root.face.pomodoro ? m.companionHeight : symbol.height
                anchors.verticalCenter: parent.verticalCenter
                Loader {
                    id: companionView
                    active: root.face.pomodoro
                    anchors.fill: parent
                    source: "qrc:/qt/qml/Tarvio/Timer/PillCompanion.qml"
                }
                Symbol {
                    id: symbol
                    visible: !root.face.pomodoro || companionView.status !== Loader.Ready
                    anchors.centerIn: parent
                    name: root.face.symbol
                    size: root.face.pomodoro ? Math.min(m.companionWidth, m.companionHeight) * 0.55 : m.leadingSize
                    color: root.tint
                }
            }
        }

        Item {
            anchors.right: parent.right
            anchors.rightMargin: 16
            width: m.trailingBox
            height: parent.height
            Symbol {
                visible: root.stopwatch
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: root.face.symbol
                size: m.trailingSize
                color: root.tint
            }
            Text {
                visible: !root.stopwatch
                anchors.fill: parent
                text: root.face.clock
                color: root.face.pomodoro ? "white" : root.tint
                font: Kit.font(m.trailingSize, Font.DemiBold)
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: Math.max(1, font.pointSize * 0.6)
                textFormat: Text.PlainText
            }
        }
    }

    // The details fade in under the row and slide up into place.
    Column {
        x: m.sideInset
        y: row.y + row.height + 6 + m.detailsOffset
        width: Math.max(0, root.width - 2 * m.sideInset)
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
                text: root.face.paused
                color: UiStyle.white(0.5)
                font: Kit.font(10, Font.Medium)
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
                    onClicked: MorphHost.trigger(root.activity, modelData.id)
                }
            }
        }
    }
}
