pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tarvio.Ui
import Tarvio.Island

// The pill's active activity: the leading slot left of the notch, the
// trailing one right of it; a click between them reaches the surface.
Item {
    id: slots
    property string active
    property var leadingSlot: ({})
    property var trailingSlot: ({})
    // The pill is shown and its window not covered: the level meter moves.
    property bool running: false

    FullHitButton {
        visible: slots.active !== ""
        x: 0
        width: 14 + 44
        height: parent.height
        Accessible.name: IslandPill.label(slots.active)
        onClicked: IslandPill.openActivity(slots.active)
        contentItem: Item {
            PillSlot {
                x: 14
                width: 44
                height: parent.height
                slot: slots.leadingSlot
                size: 16
            }
        }
    }
    FullHitButton {
        visible: slots.active !== ""
        x: parent.width - width
        width: 44 + 14
        height: parent.height
        Accessible.name: IslandPill.label(slots.active)
        onClicked: IslandPill.openActivity(slots.active)
        contentItem: Item {
            PillSlot {
                x: 0
                width: 44
                height: parent.height
                slot: slots.trailingSlot
                size: 14
                trailingAligned: true
            }
        }
    }

    // One slot's view by the kind the model chose.
    component PillSlot: Item {
        id: slotItem
        property var slot: ({})
        property real size: 16
        property bool trailingAligned: false
        readonly property string kind: slot.kind === undefined ? "empty" : slot.kind

        // The Pomodoro companion comes from the timer's module; its phase
        // symbol stands in while that is not in the program.
        Loader {
            id: companionView
            active: slotItem.kind === "companion"
            anchors.verticalCenter: parent.verticalCenter
            x: (parent.width - width) / 2
            width: slotItem.size * 1.5
            height: slotItem.size * 1.8
            source: "qrc:/qt/qml/Tarvio/Timer/PillCompanion.qml"
        }
        Symbol {
            visible: slotItem.kind === "symbol"
                     || (slotItem.kind === "companion" && companionView.status !== Loader.Ready)
            anchors.verticalCenter: parent.verticalCenter
            x: slotItem.trailingAligned ? parent.width - width : (parent.width - width) / 2
            name: visible ? slotItem.slot.symbol : ""
            color: visible ? slotItem.slot.color : "white"
            size: slotItem.size
            scale: visible ? slotItem.slot.scale : 1
            Symbol {
                visible: slotItem.slot.badgeSymbol !== undefined && slotItem.slot.badgeSymbol !== ""
                name: visible ? slotItem.slot.badgeSymbol : ""
                color: slotItem.slot.color ?? "white"
                size: 7
                x: parent.width - width + 7
                y: parent.height - height + 5
            }
        }
        Text {
            visible: slotItem.kind === "text"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            text: visible ? slotItem.slot.text : ""
            textFormat: Text.PlainText
            color: visible ? slotItem.slot.color : "white"
            font: Kit.font(slotItem.size, Font.DemiBold)
            horizontalAlignment: slotItem.trailingAligned ? Text.AlignRight : Text.AlignHCenter
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: Math.max(1, font.pointSize * 0.6)
            minimumPixelSize: Math.max(1, font.pixelSize * 0.6)
        }
        AlbumRing {
            visible: slotItem.kind === "albumRing"
            anchors.centerIn: parent
        }
        LevelMeter {
            visible: slotItem.kind === "levelMeter"
            anchors.verticalCenter: parent.verticalCenter
            x: slotItem.trailingAligned ? parent.width - width : (parent.width - width) / 2
            running: visible && slots.running && IslandPill.levelMeterRunning
        }
        Item {
            visible: slotItem.kind === "meetingIcon"
            anchors.centerIn: parent
            width: 26
            height: 26
            Image {
                anchors.fill: parent
                visible: IslandPill.meetingIcon !== ""
                source: IslandPill.meetingIcon
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            Symbol {
                anchors.centerIn: parent
                visible: IslandPill.meetingIcon === ""
                name: "phone.fill"
                color: "#30d158"
                size: 16
            }
        }
    }

    // The artwork in a circle with the playback position around it.
    component AlbumRing: Item {
        width: 29
        height: 29
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(1, 1, 1, 0.12)
            Symbol {
                anchors.centerIn: parent
                name: "music.note"
                size: 11
                color: Qt.rgba(1, 1, 1, 0.82)
            }
        }
        Shape {
            anchors.fill: parent
            antialiasing: true
            layer.enabled: true
            layer.samples: 4
            ShapePath {
                strokeColor: Qt.rgba(IslandPill.musicTint.r, IslandPill.musicTint.g, IslandPill.musicTint.b, 0.35)
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                PathAngleArc { centerX: 14.5; centerY: 14.5; radiusX: 14.5; radiusY: 14.5; startAngle: 0; sweepAngle: 360 }
            }
            ShapePath {
                strokeColor: IslandPill.musicTint
                strokeWidth: IslandPill.albumProgress > 0 ? 2.5 : 0
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 14.5; centerY: 14.5; radiusX: 14.5; radiusY: 14.5
                    startAngle: -90
                    sweepAngle: 360 * IslandPill.albumProgress
                }
            }
        }
    }

    // Five bars that move while music plays; still otherwise.
    component LevelMeter: Row {
        id: meter
        property bool running: false
        property var bars: IslandPill.levelBars(Date.now() / 1000)
        spacing: 3
        height: 19
        Accessible.ignored: true
        Timer {
            interval: 33
            repeat: true
            running: meter.running
            onTriggered: meter.bars = IslandPill.levelBars(Date.now() / 1000)
            onRunningChanged: if (!running) meter.bars = IslandPill.levelBars(Date.now() / 1000)
        }
        Repeater {
            model: 5
            Rectangle {
                required property int index
                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: meter.bars[index]
                radius: 1.5
                color: Qt.rgba(IslandPill.musicTint.r, IslandPill.musicTint.g, IslandPill.musicTint.b, 0.88)
            }
        }
    }
}
