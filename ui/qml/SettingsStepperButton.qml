pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Templates as T

// The small decrease or increase button beside a number on a settings page.
T.AbstractButton {
    id: root
    property string symbol: "plus"

    implicitWidth: 20
    implicitHeight: 18
    padding: 0
    onPressedChanged: if (enabled) Haptics.pressedChanged(pressed)
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: root.symbol
            size: 10
            color: UiStyle.white(0.65)
        }
    }
    background: Rectangle {
        radius: 6
        color: UiStyle.stepperPlate(root.enabled, root.pressed)
    }
}
