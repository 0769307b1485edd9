pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Shapes

// The frosted surface: a translucent fill of the tint (the opaque grey under
// reduced transparency) and a thin light gradient rim centred on the edge.
Item {
    id: root
    property real radius: 12
    property color tint: "transparent"
    property bool reduceTransparency: Appearance.reduceTransparency

    Rectangle {
        anchors.fill: parent
        radius: Math.min(root.radius, height / 2, width / 2)
        color: UiStyle.glassFill(root.tint, root.reduceTransparency)
    }
    Shape {
        // The rim reaches half its width outside the shape.
        x: -0.35
        y: -0.35
        width: root.width + 0.7
        height: root.height + 0.7
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: "transparent"
            fillRule: ShapePath.OddEvenFill
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: root.width; y2: root.height
                GradientStop { position: 0; color: UiStyle.white(0.19) }
                GradientStop { position: 0.5; color: UiStyle.white(0.035) }
                GradientStop { position: 1; color: UiStyle.white(0.09) }
            }
            PathSvg { path: UiStyle.ringPath(root.width, root.height, root.radius, 0.7) }
        }
    }
}
