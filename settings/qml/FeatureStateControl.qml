pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Templates as T

// A Features card's on/off control: an "On" capsule while on, a grey switch
// shape while off. Emits toggled with the new value; the owner writes it.
T.AbstractButton {
    id: root
    property string title
    property bool isOn: false
    signal switched(bool on)

    implicitWidth: isOn ? onLabel.implicitWidth + 18 : 44
    implicitHeight: isOn ? 19 : 20
    padding: 0
    Accessible.name: Kit.tr(title)
    Accessible.description: Kit.tr(isOn ? "On" : "Off")
    onClicked: switched(!isOn)
    onPressedChanged: Haptics.pressedChanged(pressed)

    contentItem: Item {
        Rectangle {
            visible: root.isOn
            anchors.fill: parent
            radius: height / 2
            color: UiStyle.white(0.10)
            Text {
                id: onLabel
                anchors.centerIn: parent
                text: Kit.tr("On")
                font: Kit.font(9, Font.DemiBold)
                color: UiStyle.white(0.64)
                textFormat: Text.PlainText
            }
        }
        Rectangle {
            visible: !root.isOn
            anchors.fill: parent
            radius: height / 2
            color: UiStyle.grey(0.22)
            Rectangle {
                objectName: "knob"
                anchors { left: parent.left; leftMargin: 2; verticalCenter: parent.verticalCenter }
                width: 23
                height: 16
                radius: 8
                color: UiStyle.grey(0.88)
            }
        }
    }
}
