pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Qt5Compat.GraphicalEffects
import Tarvio.Ui

// The common card frame: the control surface of radius 14 behind the
// content. With `clipContent` the content is cut to the same rounded
// outline with continuous corners (pictures that reach the edges).
Item {
    id: root
    property real radius: 14
    property bool glass: CardLook.glass
    property color tint: "transparent"
    property bool clipContent: false
    property real padding: 0
    default property alias content: body.data
    // The software renderer runs no shader effects: there the content is
    // clipped to the card's box, not masked, rather than not drawn at all.
    readonly property bool masks: root.GraphicsInfo.api !== GraphicsInfo.Software

    NotchControlSurface {
        anchors.fill: parent
        radius: root.radius
        glass: root.glass
        tint: root.tint
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.margins: root.padding
        layer.enabled: root.clipContent && root.masks && width > 0 && height > 0
        layer.effect: OpacityMask { maskSource: outline }
        clip: root.clipContent && !root.masks
    }
    Shape {
        id: outline
        width: body.width
        height: body.height
        visible: false
        layer.enabled: root.clipContent && root.masks
        layer.samples: 4
        ShapePath {
            strokeColor: "transparent"
            fillColor: "white"
            PathSvg {
                path: root.clipContent && root.masks ? SilhouettePath.path(outline.width, outline.height, root.radius, false, 0, true) : ""
            }
        }
    }
}
