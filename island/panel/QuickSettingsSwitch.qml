pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui

// The 44 x 20 switch of a quick-settings tile; a click anywhere on it flips it.
FullHitButton {
    id: root
    property bool isOn: false
    property string label
    signal toggled(bool on)

    implicitWidth: 44
    implicitHeight: 20
    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: isOn
    onClicked: toggled(!isOn)
    contentItem: Item {
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: UiStyle.quickSwitchTrack(root.isOn)
        }
        Rectangle {
            objectName: "knob"
            width: 25
            height: 16
            radius: 8
            y: 2
            x: root.isOn ? parent.width - width - 2 : 2
            color: UiStyle.quickSwitchKnob(root.isOn)
        }
    }
}
