pragma ComponentBehavior: Bound
import QtQuick

// The pointer over a header action: clicks, the long press recognised
// alongside them (the click that ends it still arrives, so the action can
// tell) and the secondary click. The press is given up once the pointer
// moves further than `movement`.
MouseArea {
    id: root
    property real holdSeconds: 0
    property real movement: 10
    property bool longPressed: false
    property point origin
    signal tapped()
    signal held()
    signal secondary()

    hoverEnabled: true
    acceptedButtons: Qt.LeftButton | Qt.RightButton
    pressAndHoldInterval: Math.max(1, holdSeconds * 1000)
    cursorShape: Qt.PointingHandCursor

    onPressed: mouse => {
        longPressed = false
        origin = Qt.point(mouse.x, mouse.y)
        if (mouse.button === Qt.RightButton) {
            root.secondary()
            mouse.accepted = true
        }
    }
    onPositionChanged: mouse => {
        if (pressed && Math.hypot(mouse.x - origin.x, mouse.y - origin.y) > movement)
            origin = Qt.point(-1e6, -1e6)
    }
    onPressAndHold: mouse => {
        // Without a hold action the press stays a click, however long it lasts.
        if (holdSeconds <= 0) {
            mouse.accepted = false
            return
        }
        if (mouse.button !== Qt.LeftButton || origin.x < -1e5)
            return
        longPressed = true
        root.held()
    }
    onReleased: mouse => {
        if (mouse.button === Qt.LeftButton && longPressed && containsMouse)
            root.tapped()
    }
    onClicked: mouse => {
        if (mouse.button === Qt.LeftButton && !longPressed)
            root.tapped()
    }
}
