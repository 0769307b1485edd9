pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui

// A small monochrome switch. It shows no label: `label` names it for
// assistive technologies. The owner keeps the state and stores `toggled`.
Item {
    id: root
    property bool isOn: false
    property string label
    readonly property bool hovering: hover.hovered
    property bool reduceMotion: Appearance.reduceMotion
    signal toggled(bool on)

    property bool _slide: false

    implicitWidth: 44
    implicitHeight: 20
    opacity: UiStyle.switchOpacity(enabled)

    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: isOn
    Accessible.onToggleAction: root.flip()
    Accessible.onPressAction: root.flip()

    function flip() {
        if (!enabled)
            return
        _slide = !reduceMotion
        toggled(!isOn)
        _slide = false
    }

    Rectangle {
        id: track
        width: 44
        height: 20
        anchors.verticalCenter: parent.verticalCenter
        radius: height / 2
        color: UiStyle.switchTrack(root.isOn, root.hovering)
        Behavior on color { enabled: root._slide; ColorAnimation { duration: 240 } }
    }
    Rectangle {
        id: knob
        objectName: "knob"
        width: 23
        height: 16
        radius: height / 2
        y: (root.height - height) / 2
        x: UiStyle.switchKnobOffset(root.isOn)
        color: UiStyle.switchKnob(root.isOn)
        Behavior on x { enabled: root._slide; SpringAnimation { spring: 6.8; damping: 0.6; epsilon: 0.05 } }
        Behavior on color { enabled: root._slide; ColorAnimation { duration: 240 } }
    }
    Rectangle {
        // Knob shadow: black 12 %, one point down.
        z: -1
        parent: root
        x: knob.x
        y: knob.y + 1
        width: knob.width
        height: knob.height
        radius: knob.radius
        color: Qt.rgba(0, 0, 0, 0.12)
    }
    HoverHandler { id: hover }
    MouseArea {
        anchors.fill: parent
        onClicked: root.flip()
    }
}
