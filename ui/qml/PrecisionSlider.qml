pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui

// The thin island slider. The owner keeps `value` and stores `valueWritten`;
// with `commitOnRelease` a drag writes once, when it ends.
Item {
    id: root
    property real value: 0
    property real from: 0
    property real to: 1
    property real step: 0.01
    property bool commitOnRelease: false
    property color tint: "white"
    property string accessibleName
    readonly property alias dragging: state.dragging
    readonly property alias shownValue: state.shownValue
    readonly property bool hovered: hover.hovered
    signal valueWritten(real value)

    implicitWidth: 160
    implicitHeight: 16

    PrecisionSliderModel {
        id: state
        value: root.value
        from: root.from
        to: root.to
        step: root.step
        commitOnRelease: root.commitOnRelease
        width: root.width
        onValueWritten: (v) => root.valueWritten(v)
    }

    Accessible.role: Accessible.Slider
    Accessible.name: accessibleName
    Accessible.description: state.accessibleValue
    Accessible.onIncreaseAction: state.increment()
    Accessible.onDecreaseAction: state.decrement()

    Rectangle {
        width: root.width
        height: 3
        radius: 1.5
        anchors.verticalCenter: parent.verticalCenter
        color: UiStyle.grey(0.26)
    }
    Rectangle {
        width: state.fillWidth
        height: 3
        radius: 1.5
        anchors.verticalCenter: parent.verticalCenter
        color: root.tint
    }
    Rectangle {
        objectName: "knob"
        readonly property bool lit: root.hovered || state.dragging
        x: state.knobX
        width: 12
        height: 12
        radius: 6
        anchors.verticalCenter: parent.verticalCenter
        color: UiStyle.white(lit ? 1 : 0.7)
        scale: lit ? 1.12 : 1
    }
    HoverHandler { id: hover }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: (mouse) => state.dragTo(mouse.x)
        onPositionChanged: (mouse) => { if (pressed) state.dragTo(mouse.x) }
        onReleased: state.endDrag()
        onCanceled: state.endDrag()
    }
}
