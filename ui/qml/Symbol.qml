pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui

// A system symbol drawn by its icon. `size` is the point size of the text
// beside it, at scale 1.
Item {
    id: root
    property string name
    property color color: "white"
    property real size: 13
    readonly property real box: Math.round(Kit.scaled(size) * 1.3)

    implicitWidth: box
    implicitHeight: box

    Image {
        anchors.centerIn: parent
        width: root.box
        height: root.box
        visible: root.name.length > 0 && SymbolTable.contains(root.name)
        source: visible ? SymbolTable.source(root.name, root.color) : ""
        sourceSize: Qt.size(Math.ceil(root.box * Screen.devicePixelRatio), Math.ceil(root.box * Screen.devicePixelRatio))
        smooth: true
        cache: true
    }
}
