pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tarvio.Ui

// The progress ring: a track and an arc from the top, clockwise, that
// shrinks back to the top as time passes.
Item {
    id: root
    property real fraction: 1
    property color trackColor: UiStyle.white(0.12)
    property color arcColor: "orange"
    property bool gradient: false
    property string clockText
    property string statusText
    width: 124
    height: 124

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: root.trackColor
            strokeWidth: 6
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc { centerX: 62; centerY: 62; radiusX: 59; radiusY: 59; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: root.gradient ? "transparent" : root.arcColor
            strokeWidth: root.fraction > 0 ? 6 : 0
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            fillGradient: null
            PathAngleArc { centerX: 62; centerY: 62; radiusX: 59; radiusY: 59; startAngle: -90; sweepAngle: 360 * root.fraction }
        }
    }
    // The yellow-to-orange arc of the plain timer.
    Canvas {
        id: gradientArc
        visible: root.gradient
        anchors.fill: parent
        property real fraction: root.fraction
        onFractionChanged: requestPaint()
        onVisibleChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (root.fraction <= 0)
                return
            const g = ctx.createConicalGradient(62, 62, Math.PI / 2)
            g.addColorStop(0, "#ff9f0a")
            g.addColorStop(1, "#ffd60a")
            ctx.strokeStyle = g
            ctx.lineWidth = 6
            ctx.lineCap = "round"
            ctx.beginPath()
            ctx.arc(62, 62, 59, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * root.fraction, false)
            ctx.stroke()
        }
    }
    Column {
        anchors.centerIn: parent
        spacing: 3
        Text {
            objectName: "clock"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.clockText
            font: Kit.font(28, Font.DemiBold, 1)
            color: "white"
            textFormat: Text.PlainText
        }
        Text {
            objectName: "status"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.statusText
            font: Kit.font(10, Font.Medium)
            color: UiStyle.white(0.46)
            textFormat: Text.PlainText
        }
    }
}
