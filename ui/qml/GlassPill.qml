pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Templates as T

// A glass capsule button for a text or icon-and-text label.
T.AbstractButton {
    id: root
    property color accent: "white"
    property bool prominent: false
    property string symbol

    implicitWidth: content.implicitWidth + 24
    implicitHeight: Math.max(28, content.implicitHeight)
    opacity: pressed ? 0.78 : 1
    onPressedChanged: Haptics.pressedChanged(pressed)
    containmentMask: QtObject {
        function contains(point: point): bool {
            const r = root.height / 2
            const x = Math.min(Math.max(point.x, r), root.width - r)
            return point.y >= 0 && point.y <= root.height && Math.hypot(point.x - x, point.y - r) <= r
        }
    }

    contentItem: Row {
        id: content
        spacing: 5
        Symbol {
            visible: root.symbol.length > 0
            name: root.symbol
            size: 11
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: root.text
            color: "white"
            font: Kit.font(11, Font.DemiBold)
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    leftPadding: 12
    rightPadding: 12
    background: TarvioGlass {
        radius: 14
        tint: UiStyle.glassPillTint(root.prominent, root.accent, root.pressed)
    }
}
