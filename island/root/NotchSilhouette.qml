import QtQuick
import QtQuick.Shapes
import Tarvio.Ui

// The island's outline filled with one colour or gradient; `edge` > 0 draws
// only a band of that width along it.
Shape {
    id: shape
    property real radius: 12
    property bool attached: true
    property real shoulder: 0
    property bool continuousCorners: false
    property real edge: 0
    property color fillColor: "black"
    property alias fillGradient: outline.fillGradient
    // A hidden outline works out no path: the edge band's stroke is dear, and
    // a surface in motion would redo it at every frame for nothing. A mask
    // drawn from a hidden outline sets this.
    property bool needed: visible

    // The path once per frame, however many of its inputs a move changes.
    SilhouetteOutline {
        id: outlinePath
        anchors.fill: parent
        radius: shape.radius
        attached: shape.attached
        shoulder: shape.shoulder
        continuousCorners: shape.continuousCorners
        edge: shape.edge
        needed: shape.needed
    }

    ShapePath {
        id: outline
        strokeColor: "transparent"
        strokeWidth: 0
        fillColor: shape.fillColor
        fillRule: ShapePath.WindingFill
        PathSvg {
            path: outlinePath.path
        }
    }
}
