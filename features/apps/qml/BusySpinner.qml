import QtQuick
import Tarvio.Ui

// A small indeterminate progress indicator: a turning three-quarter ring.
Item {
    id: root
    property real diameter: 14
    property color color: UiStyle.white(0.7)

    implicitWidth: diameter
    implicitHeight: diameter

    Canvas {
        id: ring
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = Math.max(1.5, root.diameter / 8)
            ctx.lineCap = "round"
            ctx.strokeStyle = root.color
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, (Math.min(width, height) - ctx.lineWidth) / 2, 0, Math.PI * 1.5)
            ctx.stroke()
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
