pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Tarvio.Ui
import Tarvio.Island

// The lock: it acts only after a one-second hold, filling a ring while held;
// a plain click widens it, shows the hint and shakes.
Item {
    id: root
    property string title
    property string hoverID: title
    property string instruction
    property string hint
    property color accent: "white"
    property bool reduceMotion: IslandHeader.reduceMotion
    property string activeHover: IslandRootModel.panel.hoveredHeaderAction
    readonly property bool hovered: activeHover.length > 0 && activeHover === hoverID
    readonly property bool showHint: IslandHeader.showHint
    readonly property bool expanded: hovered || showHint
    property real progress: 0
    signal completed()
    signal plainClick()

    implicitWidth: expanded ? 144 : 30
    implicitHeight: 30
    width: implicitWidth
    height: 30
    z: hovered ? 10 : 0
    Behavior on implicitWidth {
        enabled: !root.reduceMotion
        SpringAnimation { spring: 3.4; damping: 0.62; epsilon: 0.25 }
    }

    readonly property color foreground: hovered ? accent : UiStyle.white(0.68)

    Item {
        id: body
        width: parent.width
        height: 30
        x: IslandHeader.shakeOffset
        Behavior on x {
            enabled: !root.reduceMotion
            NumberAnimation { duration: 70; easing.type: Easing.InOutQuad }
        }
        NotchControlSurface {
            anchors.fill: parent
            radius: 20
            glass: IslandHeader.glass
            tint: root.hovered ? UiStyle.alpha(root.accent, 0.12) : "transparent"
        }
        HeaderPillPress {
            anchors.fill: parent
            pressed: gesture.pressed
            reduceMotion: root.reduceMotion
            Item {
                id: icon
                x: 1
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
                Symbol {
                    anchors.centerIn: parent
                    name: "lock.fill"
                    size: 13
                    color: root.foreground
                }
                // The hold ring fills clockwise from the top.
                Shape {
                    id: ring
                    anchors.fill: parent
                    anchors.margins: 2
                    visible: root.progress > 0
                    layer.enabled: true
                    layer.samples: 4
                    ShapePath {
                        strokeColor: "white"
                        strokeWidth: 2
                        fillColor: "transparent"
                        capStyle: ShapePath.RoundCap
                        joinStyle: ShapePath.MiterJoin
                        miterLimit: 10
                        PathAngleArc {
                            centerX: ring.width / 2
                            centerY: ring.height / 2
                            radiusX: ring.width / 2 - 1
                            radiusY: ring.height / 2 - 1
                            startAngle: -90
                            sweepAngle: 360 * root.progress
                        }
                    }
                }
                Rectangle {
                    x: parent.width - width / 2 - 2 + 3
                    y: parent.height - height / 2 - 4 + 2
                    width: badge.implicitWidth + 4
                    height: badge.implicitHeight
                    radius: height / 2
                    color: "black"
                    Text {
                        id: badge
                        anchors.centerIn: parent
                        text: "1s"
                        color: "white"
                        font: Kit.font(7, Font.Bold)
                        textFormat: Text.PlainText
                    }
                }
            }
            Text {
                x: 28 + 6 + (opacity < 1 ? 5 * (1 - opacity) : 0)
                width: 94
                anchors.verticalCenter: parent.verticalCenter
                opacity: root.expanded ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { enabled: !root.reduceMotion; NumberAnimation { duration: 160 } }
                text: root.showHint ? root.hint : root.title
                color: root.foreground
                font: Kit.font(10, Font.DemiBold)
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: font.pointSize * 0.72
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
        }
    }
    NumberAnimation {
        id: fill
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: IslandHeader.holdSeconds * 1000
    }
    MouseArea {
        id: gesture
        property point origin
        property bool moved: false
        property bool done: false
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => {
            origin = Qt.point(mouse.x, mouse.y)
            moved = false
            done = false
            root.progress = 0
            fill.restart()
            holdTimer.restart()
        }
        onPositionChanged: mouse => {
            if (pressed && Math.hypot(mouse.x - origin.x, mouse.y - origin.y) > IslandHeader.holdMovement) {
                moved = true
                holdTimer.stop()
                fill.stop()
                root.progress = 0
            }
        }
        onReleased: {
            holdTimer.stop()
            fill.stop()
            root.progress = 0
        }
        onCanceled: {
            holdTimer.stop()
            fill.stop()
            root.progress = 0
        }
        onClicked: if (!done && !moved) root.plainClick()
        onContainsMouseChanged: IslandHeader.hoverIdentity(root.hoverID, containsMouse, true)
        IslandToolTip {
            visible: gesture.containsMouse && root.instruction.length > 0
            text: root.instruction
        }
    }
    Timer {
        id: holdTimer
        interval: IslandHeader.holdSeconds * 1000
        onTriggered: {
            gesture.done = true
            root.completed()
        }
    }
    Component.onDestruction: IslandHeader.forget(root.hoverID)

    Accessible.role: Accessible.Button
    Accessible.name: root.title + ", " + root.instruction
    Accessible.onPressAction: root.completed()
}
