pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects

// A soft band along every edge of the screen, strongest at the edge. The
// shell decides the look and timing; this only draws and plays the pulse.
Item {
    id: root
    required property color toneColor
    required property real thickness
    required property real cornerRadius
    required property real restingOpacity
    required property bool pulse
    required property var pulseSteps // [{to, duration, curve}], three segments
    required property var stops      // [{position, alpha}], from the edge inwards
    property bool running: false

    opacity: restingOpacity

    component Band: Rectangle {
        id: band
        required property bool vertical
        // The screen edge lies at the far end of the gradient.
        required property bool fromFarEnd
        function stopAt(i) {
            const s = root.stops[i];
            return { position: band.fromFarEnd ? 1 - s.position : s.position,
                     color: Qt.rgba(root.toneColor.r, root.toneColor.g, root.toneColor.b, s.alpha) };
        }
        gradient: Gradient {
            orientation: band.vertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop { position: band.stopAt(0).position; color: band.stopAt(0).color }
            GradientStop { position: band.stopAt(1).position; color: band.stopAt(1).color }
            GradientStop { position: band.stopAt(2).position; color: band.stopAt(2).color }
        }
    }

    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask { maskSource: outline }

        Band { vertical: false; fromFarEnd: false; x: 0; y: 0; width: root.thickness; height: root.height }
        Band { vertical: false; fromFarEnd: true; x: root.width - root.thickness; y: 0; width: root.thickness; height: root.height }
        Band { vertical: true; fromFarEnd: true; x: 0; y: root.height - root.thickness; width: root.width; height: root.thickness }
        Band { vertical: true; fromFarEnd: false; x: 0; y: 0; width: root.width; height: root.thickness }
    }

    Rectangle {
        id: outline
        anchors.fill: parent
        radius: root.cornerRadius
        visible: false
    }

    SequentialAnimation {
        objectName: "pulse"
        running: root.running && root.pulse
        PropertyAction { target: root; property: "opacity"; value: 0 }
        NumberAnimation {
            target: root; property: "opacity"
            to: root.pulseSteps[0].to; duration: root.pulseSteps[0].duration
            easing.type: Easing.BezierSpline; easing.bezierCurve: root.pulseSteps[0].curve
        }
        NumberAnimation {
            target: root; property: "opacity"
            to: root.pulseSteps[1].to; duration: root.pulseSteps[1].duration
            easing.type: Easing.BezierSpline; easing.bezierCurve: root.pulseSteps[1].curve
        }
        NumberAnimation {
            target: root; property: "opacity"
            to: root.pulseSteps[2].to; duration: root.pulseSteps[2].duration
            easing.type: Easing.BezierSpline; easing.bezierCurve: root.pulseSteps[2].curve
        }
    }
}
