pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The slider of a slider row: a grey track with the blue part up to the
// knob and the step grid as dots below. It snaps to its step from the lower
// bound and hands every change to `moved`, also while a drag goes on;
// arrow keys move one step.
Item {
    id: root
    property real value: 0
    property real from: 0
    property real to: 1
    property real stepSize: 0.01
    // 0: the ticks follow the step.
    property real tickStep: 0
    property string label
    property string valueDescription
    readonly property alias dragging: state.dragging
    readonly property alias tickCount: state.tickCount
    signal moved(real value)
    signal dragStarted()
    signal dragEnded()

    implicitWidth: 300
    implicitHeight: 19
    activeFocusOnTab: true

    SettingsSliderModel {
        id: state
        value: root.value
        from: root.from
        to: root.to
        step: root.stepSize
        tickStep: root.tickStep
        enabled: root.enabled
        width: root.width
        onValueWritten: (v) => root.moved(v)
        onDragStarted: root.dragStarted()
        onDragEnded: root.dragEnded()
    }

    Accessible.role: Accessible.Slider
    Accessible.name: label
    Accessible.description: valueDescription
    Accessible.onIncreaseAction: state.adjust(1)
    Accessible.onDecreaseAction: state.adjust(-1)

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Left || event.key === Qt.Key_Down) {
            state.adjust(-1)
            event.accepted = true
        } else if (event.key === Qt.Key_Right || event.key === Qt.Key_Up) {
            state.adjust(1)
            event.accepted = true
        }
    }

    Rectangle {
        objectName: "track"
        width: root.width
        height: 4
        radius: 2
        y: root.height / 2 - 2
        color: SettingsPalette.named("#3c3c3c")
        opacity: root.enabled ? 1 : 0.62
    }
    Rectangle {
        objectName: "fill"
        visible: root.enabled
        width: state.fillWidth
        height: 4
        radius: 2
        y: root.height / 2 - 2
        color: SettingsPalette.sliderAccent
    }
    Row {
        objectName: "ticks"
        x: 4
        y: 15
        width: root.width - 8
        spacing: state.tickCount > 1 ? (width - 2 * state.tickCount) / (state.tickCount - 1) : 0
        Repeater {
            model: state.tickCount
            delegate: Rectangle { width: 2; height: 2; radius: 1; color: UiStyle.white(0.22) }
        }
    }
    Rectangle {
        objectName: "knob"
        x: state.knobX
        y: root.height / 2 - 9
        width: 10
        height: 18
        radius: 5
        color: SettingsPalette.named("#dfdfdf")
        opacity: root.enabled ? 1 : 0.4
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: (mouse) => { root.forceActiveFocus(); state.press(mouse.x) }
        onPositionChanged: (mouse) => state.move(mouse.x)
        onReleased: state.release()
        onCanceled: state.release()
    }
}
