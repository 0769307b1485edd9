import QtQuick
import Tarvio.Ui
import Tarvio.System

// The volume or brightness display in the closed island: symbol, slider
// and percentage on a bar below the notch. Dragging the slider sets the
// level; the pointer resting on it keeps it on screen.
Item {
    id: root
    objectName: "levelHud"
    property string kind: "volume"
    property real level: 0
    readonly property bool ready: LevelHudInfo !== null && LevelHudInfo.percentText !== undefined
    readonly property real clamped: Math.max(0, Math.min(1, level))
    property real shown: clamped
    Behavior on shown { NumberAnimation { duration: 120; easing.type: Easing.Linear } }

    HoverHandler {
        onHoveredChanged: if (root.ready) LevelHudInfo.pointerChanged(hovered)
    }

    Row {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 6
        height: 28

        Symbol {
            id: glyph
            width: 20
            anchors.verticalCenter: parent.verticalCenter
            name: root.ready ? LevelHudInfo.symbol(root.kind, root.level) : ""
            size: 20
            opacity: 0.92
            Accessible.ignored: true
        }
        Item { width: 16; height: 1 }
        Item {
            id: slider
            objectName: "levelSlider"
            width: Math.max(1, bar.width - glyph.width - 16 - 10 - percent.width)
            height: 22
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Slider
            Accessible.name: root.ready ? Kit.tr(LevelHudInfo.accessibleName(root.kind)) : ""
            Accessible.description: percent.text
            Accessible.onIncreaseAction: root.write(root.level + 0.05)
            Accessible.onDecreaseAction: root.write(root.level - 0.05)

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 10
                radius: 5
                color: UiStyle.white(0.17)
            }
            Rectangle {
                objectName: "levelFill"
                anchors.verticalCenter: parent.verticalCenter
                width: root.ready ? LevelHudInfo.fillWidth(root.shown, slider.width) : 0
                height: 10
                radius: 5
                color: UiStyle.white(0.86)
            }
            MouseArea {
                anchors.fill: parent
                onPressed: (mouse) => root.write(LevelHudInfo.dragLevel(mouse.x, slider.width))
                onPositionChanged: (mouse) => { if (pressed) root.write(LevelHudInfo.dragLevel(mouse.x, slider.width)) }
            }
        }
        Item { width: 10; height: 1 }
        Text {
            id: percent
            objectName: "levelPercent"
            anchors.verticalCenter: parent.verticalCenter
            text: root.ready ? LevelHudInfo.percentText(root.level) : ""
            font: Kit.font(14, Font.DemiBold, Typography.Rounded)
            color: UiStyle.white(0.76)
            textFormat: Text.PlainText
            Accessible.ignored: true
        }
    }

    function write(value) {
        if (ready)
            LevelHudInfo.setLevel(kind, value)
    }
}
