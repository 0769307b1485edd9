pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Qt5Compat.GraphicalEffects

// A vertical scroller without indicators whose content fades out over the
// top 7 and bottom 14 points.
Item {
    id: root
    default property alias content: column.data
    readonly property alias flickable: flick

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 14
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // Unfaded with the software renderer, which runs no shader effects.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask { maskSource: mask }
        Column {
            id: column
            y: 7
            width: flick.width
        }
    }
    Item {
        id: mask
        anchors.fill: parent
        visible: false
        layer.enabled: true
        Column {
            anchors.fill: parent
            Rectangle {
                width: parent.width; height: 7
                gradient: Gradient { GradientStop { position: 0; color: "transparent" } GradientStop { position: 1; color: "black" } }
            }
            Rectangle { width: parent.width; height: Math.max(0, parent.height - 21); color: "black" }
            Rectangle {
                width: parent.width; height: 14
                gradient: Gradient { GradientStop { position: 0; color: "black" } GradientStop { position: 1; color: "transparent" } }
            }
        }
    }
}
