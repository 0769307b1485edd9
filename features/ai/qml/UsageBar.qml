import QtQuick
import Tarvio.Ui

// A linear determinate progress bar: `value` out of `total`, in `tint`.
Item {
    id: root
    property real value: 0
    property real total: 100
    property color tint: "#0a84ff"
    readonly property real fraction: total > 0 ? Math.max(0, Math.min(1, value / total)) : 0

    implicitHeight: 5
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: UiStyle.white(0.12)
    }
    Rectangle {
        objectName: "barFill"
        width: parent.width * root.fraction
        height: parent.height
        radius: height / 2
        color: root.tint
        visible: root.fraction > 0
    }
}
