pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui

// A row's background: glass or a flat grey that lightens under the pointer,
// with an outline that brightens while hovered.
Item {
    id: root
    property bool glass: false
    property bool hovered: false

    TarvioGlass {
        anchors.fill: parent
        visible: root.glass
        radius: 11
    }
    Rectangle {
        anchors.fill: parent
        radius: 11
        color: root.glass ? "transparent" : UiStyle.grey(root.hovered ? 0.075 : 0.045)
        border.width: 0.7
        border.color: UiStyle.white(root.hovered ? 0.14 : 0.075)
    }
}
