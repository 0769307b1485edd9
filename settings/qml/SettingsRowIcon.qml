pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The row's tile: the symbol in the mapped colour on that colour at 15 %.
Item {
    id: root
    property string name
    property string color: "blue"
    readonly property color tint: SettingsPalette.icon(color)

    implicitWidth: 28
    implicitHeight: 28
    Rectangle {
        anchors.fill: parent
        radius: 7
        color: UiStyle.alpha(root.tint, 0.15)
    }
    Symbol {
        anchors.centerIn: parent
        // The product's mark stands in a 17-point box.
        name: root.name === "tarvio" ? "sparkles" : root.name
        size: root.name === "tarvio" ? 13 : 16
        color: root.tint
    }
}
